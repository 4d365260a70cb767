// CChildDialog: a dialog page shown inside another dialog (a tab page of
// CDlgTabCtrl). It is constructed with its template and parent and created
// modeless as a child; it never runs modally.
#pragma once

#include "CInternationalDlg.h"

class CChildDialog : public CInternationalDlg {
  DECLARE_DYNAMIC(CChildDialog)
 public:
  CChildDialog() = default;
  explicit CChildDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CInternationalDlg(nIDTemplate, pParentWnd) {}

  // Creates the page as a child of pParentWnd (the template id given at
  // construction when nIDTemplate is 0). The page is made a child window
  // whatever the template's style says.
  BOOL CreatePage(CWnd* pParentWnd, UINT nIDTemplate = 0);

  // Enter and Esc inside a page belong to the dialog holding it.
  void OnOK() override;
  void OnCancel() override;
};
