/*
 * Keeps one shared state with the installed driver, the records of what was shown and the
 * wait-cursor counts. A message box goes to the current driver, then is stored with its answer,
 * which is returned. With no driver installed, a built-in one answers at once.
 */
#include "afxui.h"

namespace {
class CDefaultDriver : public CUIDriver {
 public:
  int RunModal(CDialog*) override { return IDCANCEL; }
  UINT ChooseMenuCommand(const std::vector<AfxMenuItemInfo>&, UINT, int, int) override { return 0; }
  int AnswerMessageBox(const CString&, const CString&, UINT nType) override {
    // The low four bits hold the button set, so icon flags drop out: MB_YESNO | MB_ICONQUESTION is
    // 0x24, masked to 4, and gives IDYES.
    switch (nType & 0xF) {
      case MB_YESNO:
      case MB_YESNOCANCEL:
        return IDYES;
      default:
        return IDOK;
    }
  }
};

struct UIState {
  CDefaultDriver defaultDriver;
  CUIDriver* driver = nullptr;
  std::vector<AfxMessageBoxRecord> boxes;
  std::vector<AfxPopupMenuRecord> menus;
  std::vector<AfxDialogRecord> dialogs;
  int waitDepth = 0;
  int waitBegins = 0;
};

UIState& State() {
  static UIState s;
  return s;
}
}  // namespace

namespace AfxUI {
CUIDriver* GetDriver() {
  UIState& s = State();
  return s.driver ? s.driver : &s.defaultDriver;
}
void SetDriver(CUIDriver* pDriver) { State().driver = pDriver; }
CUIDriver* GetInstalledDriver() { return State().driver; }
std::vector<AfxMessageBoxRecord>& MessageBoxes() { return State().boxes; }
std::vector<AfxPopupMenuRecord>& PopupMenus() { return State().menus; }
std::vector<AfxDialogRecord>& Dialogs() { return State().dialogs; }
void ClearRecords() {
  State().boxes.clear();
  State().menus.clear();
  State().dialogs.clear();
  // waitDepth stays, because wait-cursor scopes still open will each end later.
  State().waitBegins = 0;
}
void BeginWaitCursor() {
  ++State().waitDepth;
  ++State().waitBegins;
}
void EndWaitCursor() {
  if (State().waitDepth > 0) --State().waitDepth;
}
int WaitCursorDepth() { return State().waitDepth; }
int WaitCursorBeginCount() { return State().waitBegins; }
}  // namespace AfxUI

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT) {
  AfxMessageBoxRecord rec;
  rec.strText = lpszText;
  rec.nType = nType;
  rec.nResult = AfxUI::GetDriver()->AnswerMessageBox(rec.strText, rec.strCaption, nType);
  // Stored after the answer, so a box the driver raises while answering is recorded before this
  // one.
  AfxUI::MessageBoxes().push_back(rec);
  return rec.nResult;
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString s;
  // An id without a string still gives a readable text, such as "#1234".
  if (!s.LoadString(nIDPrompt)) s.Format("#%u", nIDPrompt);
  return AfxMessageBox(s, nType, nIDHelp);
}
