#include "dialogs/CTBSetRMFMiniDlg.h"

#include "CClassStor.h"
#include "CDBDoc.h"
#include "CDataExchange.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "DB_CDataBase.h"
#include "afxui.h"

IMPLEMENT_DYNAMIC(CTBSetRMFMiniDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CTBSetRMFMiniDlg, CDlgMove)
END_MESSAGE_MAP()

namespace {

// Reads x of an allowable angle 1/x into the two fields; FALSE, with the
// message shown and nothing changed, when the edit holds no number.
BOOL ReadLimit(const CFormulaEdit& edit, double& dAngle, double& dX) {
  double x = 0.0;
  if (!edit.GetEditValue(x)) {
    AfxMessageBox(CMsgDll::pfuncLoadStr("IDS_TB_SETRMFDLG_Error___Invalid_Allowable_Ratio_", 0), MB_OK);
    return FALSE;
  }
  dX = x;
  dAngle = x == 0.0 ? 0.0 : 1.0 / x;
  return TRUE;
}

}  // namespace

CTBSetRMFMiniDlg::CTBSetRMFMiniDlg(CWnd* pParentWnd) : CDlgMove(IDD, pParentWnd) {
  m_Param.dAllowAngle = 0.015;
  m_Param.dAllowX = 550;
  m_Param.dTransferAllowAngle = 0.015;
  m_Param.dTransferAllowX = 550;
}

void CTBSetRMFMiniDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NORMAL_X, m_editNormal);
  DDX_Control(pDX, IDC_TRANSFER_X, m_editTransfer);
}

BOOL CTBSetRMFMiniDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* pModel = pDoc ? pDoc->GetMDBCtrl()->GetModelDB() : nullptr;
  CClassStor* pStor = pModel ? pModel->Get<CClassStor>() : nullptr;
  m_editTransfer.EnableWindow(pStor && pStor->HasTransferStor());
  CString s;
  s.Format("%g", m_Param.dAllowX);
  m_editNormal.SetWindowText(s);
  s.Format("%g", m_Param.dTransferAllowX);
  m_editTransfer.SetWindowText(s);
  return TRUE;
}

void CTBSetRMFMiniDlg::OnOK() {
  if (!ReadLimit(m_editNormal, m_Param.dAllowAngle, m_Param.dAllowX)) return;
  bool bPositive = m_Param.dAllowX > 0.0;
  // A disabled transfer entry is not the user's: the value passed in stays
  // and is not judged.
  if (m_editTransfer.IsWindowEnabled()) {
    if (!ReadLimit(m_editTransfer, m_Param.dTransferAllowAngle, m_Param.dTransferAllowX)) return;
    bPositive = bPositive && m_Param.dTransferAllowX > 0.0;
  }
  if (!bPositive) {
    AfxMessageBox(CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_Allowable_Story_Drift_Angle_0", 0), MB_OK);
    return;
  }
  EndDialog(IDOK);
}
