// The demo host's user: a non-interactive UI driver. It confirms the result
// view's selection dialogs and the settings dialogs that follow them, with
// their defaults or with the load cases and steps the command line names,
// draws the chart the view's chart command opens when asked to, and
// cancels every other dialog. A name or step a dialog does not offer is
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
  // Chooses the chart command when a chart is wanted and not yet drawn;
  // nothing else.
  UINT ChooseMenuCommand(const std::vector<AfxMenuItemInfo>& items, UINT, int, int) override;
  int AnswerMessageBox(const CString& text, const CString&, UINT) override;

  // After the dialogs: a list that no dialog had a column for is a problem
  // too, rather than a choice silently ignored.
  void Finish();
  const std::vector<std::string>& Problems() const { return m_problems; }
  // The texts of the message boxes shown.
  const std::vector<std::string>& Messages() const { return m_messages; }
  // How many selection dialogs were confirmed.
  int ConfirmedSelections() const { return m_nConfirmed; }
  // For the view named what, whose worksheets show no rows once its
  // selections were confirmed: one line saying which choice left them empty
  // and what the last dialog offered instead; empty when no dialog was
  // confirmed or the choice names nothing to change.
  std::string EmptySelectionNote(const std::string& what) const;

  // The members radio a hinge settings dialog gets before it is confirmed:
  // "all" or "selected"; empty cancels the dialog.
  void SetHingeMembers(const std::string& members) { m_hingeMembers = members; }

  // The chart the view's chart command shows is drawn into this PNG file
  // and the chart closed.
  void WantChart(const std::string& path) { m_chartFile = path; }
  bool ChartOffered() const { return m_bChartOffered; }
  bool ChartDrawn() const { return m_bChartDrawn; }

 private:
  // Ticks exactly the wanted rows of a shown check list; false (with the
  // problem recorded) when a wanted entry is not offered.
  bool TickRows(CDialog* pDlg, int nListID, const std::vector<std::string>& wanted, const char* lpszWhat,
                const std::vector<std::string>& rowValues, bool& bShown);

  // What the last confirmed selection dialog offered and had ticked.
  struct Choice {
    bool bCasesShown = false, bStepsShown = false;
    std::vector<std::string> cases, tickedCases, steps, tickedSteps;
  };
  Choice m_lastChoice;

  std::vector<std::string> m_cases;
  std::vector<std::string> m_steps;
  std::vector<std::string> m_problems;
  std::vector<std::string> m_messages;
  int m_nConfirmed = 0;
  bool m_bCasesShown = false;
  bool m_bStepsShown = false;
  std::string m_chartFile;
  std::string m_hingeMembers;
  bool m_bChartOffered = false;
  bool m_bChartDrawn = false;
};

}  // namespace ZynHost
