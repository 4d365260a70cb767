// State of a standard control window (button, edit, list box, combo box,
// static, tab, tooltip). As with the desktop platform the state belongs to
// the window, not to the C++ object: subclassing a dialog control hands it to
// the new object, and messages such as BM_GETCHECK reach it whichever object
// wraps the window.
#pragma once

#include <vector>

#include "CString.h"

class CWnd;

enum class AfxCtrlKind { Button, Edit, Static, ListBox, ComboBox, Tab, ToolTip };

struct AfxListItem {
  CString strText;
  DWORD_PTR dwData = 0;
  BOOL bSelected = FALSE;  // list boxes with multiple selection
  int nCheck = 0;          // check list boxes
  BOOL bEnabled = TRUE;    // check list boxes
};

struct AfxToolInfo {
  HWND hWnd = nullptr;
  UINT_PTR nIDTool = 0;
  CString strText;
  CRect rect;
};

struct AfxControlData {
  AfxCtrlKind kind = AfxCtrlKind::Static;
  // Buttons.
  int nCheck = 0;
  // List boxes, combo boxes and tabs.
  std::vector<AfxListItem> items;
  int nCurSel = -1;
  int nAnchor = -1;
  int nTopIndex = 0;
  int nItemHeight = 16;
  // Edits.
  int nSelStart = 0;
  int nSelEnd = 0;
  BOOL bModified = FALSE;
  int nLimitText = 0;
  // Tooltips.
  std::vector<AfxToolInfo> tools;
  BOOL bActive = FALSE;
  int nRelayed = 0;
  int nUpdates = 0;
  std::vector<MSG> relayLog;
};

// Control state helpers shared by the control classes and the default
// window procedure.
namespace AfxCtrl {
// The control kind a window class name stands for; FALSE for other classes.
BOOL KindFromClassName(const char* lpszClass, AfxCtrlKind& kind);
// Default handling of control messages; FALSE when pWnd is no control or
// the message is not a control message.
BOOL DefProc(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// Runs a control message on pWnd's state directly (no dispatch, no log);
// -1 when pWnd has no control state.
LRESULT Call(const CWnd* pWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Sends WM_COMMAND (id, code) from the control to its parent.
void NotifyParent(CWnd* pCtrl, UINT nCode);
// Unticks the other auto radio buttons of pRadio's group.
void UncheckRadioGroup(CWnd* pRadio);
// The radio buttons of pRadio's group: consecutive radio buttons among its
// siblings, a WS_GROUP style starting a new group.
std::vector<CWnd*> RadioGroup(CWnd* pRadio);
}  // namespace AfxCtrl
