// The demo host's user: a non-interactive UI driver. It confirms the result
// view's selection dialogs and the settings dialogs that follow them, with
// their defaults or with the load cases and steps the command line names,
// and cancels every other dialog. A name or step a dialog does not offer is
// recorded as a problem (with what the dialog offers) and the dialog is
// cancelled.
#pragma once

#include <string>
#include <vector>

#include "afxui.h"

namespace ZynHost {

class HostUIDriver : public CUIDriver {
 public:
  // Comma-separated lists; an empty text leaves that column as it opens.
  HostUIDriver(const std::string& cases, const std::string& steps);

  int RunModal(CDialog* pDlg) override;
  UINT ChooseMenuCommand(const std::vector<AfxMenuItemInfo>&, UINT, int, int) override { return 0; }
  int AnswerMessageBox(const CString& text, const CString&, UINT) override;

  // After the dialogs: a list that no dialog had a column for is a problem
  // too, rather than a choice silently ignored.
  void Finish();
  const std::vector<std::string>& Problems() const { return m_problems; }
  // The texts of the message boxes shown.
  const std::vector<std::string>& Messages() const { return m_messages; }
  // How many selection dialogs were confirmed.
  int ConfirmedSelections() const { return m_nConfirmed; }

 private:
  // Ticks exactly the wanted rows of a shown check list; false (with the
  // problem recorded) when a wanted entry is not offered.
  bool TickRows(CDialog* pDlg, int nListID, const std::vector<std::string>& wanted, const char* lpszWhat,
                const std::vector<std::string>& rowValues, bool& bShown);

  std::vector<std::string> m_cases;
  std::vector<std::string> m_steps;
  std::vector<std::string> m_problems;
  std::vector<std::string> m_messages;
  int m_nConfirmed = 0;
  bool m_bCasesShown = false;
  bool m_bStepsShown = false;
};

}  // namespace ZynHost
