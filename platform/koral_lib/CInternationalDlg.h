// CInternationalDlg: the dialog base of the host's modules. Texts are looked
// up by key elsewhere; the dialog itself runs modally through the UI driver
// like any CDialog. Every modal run is counted per template id so that tests
// can tell which dialogs a command opened.
#pragma once

#include "CDialog.h"

class CInternationalDlg : public CDialog {
  DECLARE_DYNAMIC(CInternationalDlg)
 public:
  CInternationalDlg() = default;
  explicit CInternationalDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}

  INT_PTR DoModal() override;
  // How often a dialog of this template id ran modally.
  static int GetModalCount(UINT nIDTemplate);
};
