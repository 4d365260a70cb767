/*
 * Creates a dialog page as a child window and hands its OK and Cancel to the parent dialog.
 */
#include "CChildDialog.h"

IMPLEMENT_DYNAMIC(CChildDialog, CInternationalDlg)

BOOL CChildDialog::CreatePage(CWnd* pParentWnd, UINT nIDTemplate) {
  if (nIDTemplate == 0) nIDTemplate = m_nIDTemplate;
  if (!CDialog::Create(nIDTemplate, pParentWnd)) return FALSE;
  ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD);
  return TRUE;
}

void CChildDialog::OnOK() {
  if (CWnd* owner = GetParent()) {
    // The page's own base handler is not called, so the page is not ended separately from its
    // holder.
    if (CDialog* dlg = DYNAMIC_DOWNCAST(CDialog, owner)) dlg->OnOK();
  }
}

void CChildDialog::OnCancel() {
  if (CWnd* owner = GetParent()) {
    if (CDialog* dlg = DYNAMIC_DOWNCAST(CDialog, owner)) dlg->OnCancel();
  }
}
