// CDlgMove: the modal dialog base of the option and settings dialogs. It
// remembers where each dialog (by template id) was last placed and puts it
// there again when it opens; the first time it is centred.
#pragma once

#include "CInternationalDlg.h"

class CDlgMove : public CInternationalDlg {
  DECLARE_DYNAMIC(CDlgMove)
 public:
  CDlgMove() = default;
  explicit CDlgMove(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CInternationalDlg(nIDTemplate, pParentWnd) {}

  BOOL OnInitDialog() override;
  // The remembered top-left corner of a template's dialog; FALSE when none.
  static BOOL GetRememberedPos(UINT nIDTemplate, CPoint& pt);

 protected:
  void OnDestroy();
  DECLARE_MESSAGE_MAP()
};
