// The UI driver: the one replaceable object that stands for the user. It
// answers modal dialogs, popup menus and message boxes, and records what was
// shown. Tests install a scripted driver; the demo host a non-interactive one.
#pragma once

#include <functional>
#include <vector>

#include "CString.h"

class CDialog;
class CMenu;
class CWnd;

// One item of a popup menu as it was offered.
struct AfxMenuItemInfo {
  UINT nID = 0;           // 0 for separators and sub-menus
  CString strText;
  BOOL bSeparator = FALSE;
  BOOL bGrayed = FALSE;
  BOOL bChecked = FALSE;
  BOOL bPopup = FALSE;
};

struct AfxMessageBoxRecord {
  CString strText;
  CString strCaption;
  UINT nType = 0;
  int nResult = 0;
};

// One modal dialog as it was run.
struct AfxDialogRecord {
  UINT nIDTemplate = 0;
  CString strClassName;  // runtime class of the dialog object
  CString strCaption;
  int nResult = -1;      // -1 while it is open
};

struct AfxPopupMenuRecord {
  std::vector<AfxMenuItemInfo> items;
  UINT nFlags = 0;
  int x = 0;
  int y = 0;
  UINT nChosen = 0;
};

class CUIDriver {
 public:
  virtual ~CUIDriver() = default;
  // Runs inside the dialog's modal loop, after OnInitDialog: may set
  // controls and click buttons (CDialog::User*), which may end the dialog.
  // If the dialog is still open afterwards, the returned id is pressed as a
  // button (IDOK runs OnOK, which may refuse; IDCANCEL runs OnCancel).
  virtual int RunModal(CDialog* pDlg) = 0;
  // The command chosen from a popup menu, or 0.
  virtual UINT ChooseMenuCommand(const std::vector<AfxMenuItemInfo>& items, UINT nFlags, int x, int y) = 0;
  // The answer to a message box (IDOK, IDYES, ...).
  virtual int AnswerMessageBox(const CString& text, const CString& caption, UINT nType) = 0;
};

namespace AfxUI {
// The installed driver; a non-interactive default answers Cancel, 0 and the
// first button.
CUIDriver* GetDriver();
// The driver installed with SetDriver, or nullptr for the default.
CUIDriver* GetInstalledDriver();
// Installs a driver (not owned); nullptr restores the default.
void SetDriver(CUIDriver* pDriver);

// Records of what the user was shown.
std::vector<AfxMessageBoxRecord>& MessageBoxes();
std::vector<AfxPopupMenuRecord>& PopupMenus();
std::vector<AfxDialogRecord>& Dialogs();
void ClearRecords();

// Wait cursor: a nesting count and how often it was begun.
void BeginWaitCursor();
void EndWaitCursor();
int WaitCursorDepth();
int WaitCursorBeginCount();
}  // namespace AfxUI

// Message boxes are recorded and answered by the driver.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

// Wait cursor for a scope; restores the cursor even when the scope throws.
class CWaitCursor {
 public:
  CWaitCursor() { AfxUI::BeginWaitCursor(); }
  ~CWaitCursor() { AfxUI::EndWaitCursor(); }
  void Restore() {}
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};
