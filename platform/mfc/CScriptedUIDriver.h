// A UI driver for tests: answers from queues that the test fills.
//   - dialogs: each DoModal takes the next script, which acts on the open
//     dialog through CDialog::User* and returns the button to press if the
//     dialog is still open (IDOK, IDCANCEL); a script may name the template
//     it expects, and a mismatch is recorded in Errors();
//   - popup menus: the next command (0 dismisses), or a chooser function
//     that sees the items offered;
//   - message boxes: the next answer.
// Empty queues answer Cancel, 0 and IDOK/IDYES. Install with
// CUIDriverScope for the length of a test.
#pragma once

#include <deque>
#include <functional>

#include "afxui.h"

class CScriptedUIDriver : public CUIDriver {
 public:
  using DialogScript = std::function<int(CDialog*)>;
  using MenuChooser = std::function<UINT(const std::vector<AfxMenuItemInfo>&)>;

  void QueueDialog(DialogScript script);
  void QueueDialog(UINT nIDTemplate, DialogScript script);
  void QueueMenuChoice(UINT nID);
  void QueueMenuChoice(MenuChooser chooser);
  void QueueMessageBoxAnswer(int nAnswer);

  int RunModal(CDialog* pDlg) override;
  UINT ChooseMenuCommand(const std::vector<AfxMenuItemInfo>& items, UINT nFlags, int x, int y) override;
  int AnswerMessageBox(const CString& text, const CString& caption, UINT nType) override;

  // Scripts and answers not used yet.
  int PendingDialogs() const { return (int)m_dialogs.size(); }
  int PendingMenus() const { return (int)m_menus.size(); }
  int PendingMessageBoxes() const { return (int)m_boxes.size(); }
  // Problems met while answering (a dialog other than the one expected).
  const std::vector<CString>& Errors() const { return m_errors; }

 private:
  struct Dlg {
    UINT nIDTemplate = 0;  // 0: any
    DialogScript script;
  };
  std::deque<Dlg> m_dialogs;
  std::deque<MenuChooser> m_menus;
  std::deque<int> m_boxes;
  std::vector<CString> m_errors;
};

// Installs a driver for a scope and restores the previous one.
class CUIDriverScope {
 public:
  explicit CUIDriverScope(CUIDriver* pDriver);
  ~CUIDriverScope();
  CUIDriverScope(const CUIDriverScope&) = delete;
  CUIDriverScope& operator=(const CUIDriverScope&) = delete;

 private:
  CUIDriver* m_pPrevious;
};
