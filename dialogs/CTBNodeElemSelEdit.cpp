#include "dialogs/CTBNodeElemSelEdit.h"

IMPLEMENT_DYNCREATE(CTBNodeElemSelEdit, CEdit)

BOOL CTBNodeElemSelEdit::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
    if (CWnd* pParent = GetParent())
      pParent->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_KILLFOCUS), (LPARAM)m_hWnd);
    return TRUE;
  }
  return CEdit::PreTranslateMessage(pMsg);
}
