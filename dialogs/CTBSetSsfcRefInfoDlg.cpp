#include "dialogs/CTBSetSsfcRefInfoDlg.h"

#include "CDataExchange.h"
#include "CDlgUtil.h"
#include "CMsgDll.h"
#include "CStoryResult.h"
#include "afxui.h"

IMPLEMENT_DYNAMIC(CTBSetSsfcRefInfoDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CTBSetSsfcRefInfoDlg, CDlgMove)
  ON_BN_CLICKED(IDC_AUTO, OnRadio)
  ON_BN_CLICKED(IDC_USER, OnRadio)
END_MESSAGE_MAP()

CTBSetSsfcRefInfoDlg::CTBSetSsfcRefInfoDlg(CWnd* pParentWnd) : CDlgMove(IDD, pParentWnd) {
  m_aRadios.Add(IDC_USER);
  m_aRadios.Add(IDC_AUTO);
}

void CTBSetSsfcRefInfoDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RATIO, m_editRatio);
}

BOOL CTBSetSsfcRefInfoDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  CStoryResult reader;
  if (!reader.IsSeiemicLoadTypeByCode()) {
    m_Ref.isAuto = 0;
    GetDlgItem(IDC_AUTO)->EnableWindow(FALSE);
  }
  CDlgUtil::CtrlRadioSetCheck(this, m_aRadios, m_Ref.isAuto ? 1 : 0);
  ShowRatioOf(m_Ref.isAuto);
  return TRUE;
}

void CTBSetSsfcRefInfoDlg::ShowRatioOf(int bAuto) {
  CString s;
  s.Format("%.15g", bAuto ? m_Ref.autoRatio : m_Ref.userRatio);
  m_editRatio.SetWindowText(s);
  m_editRatio.EnableWindow(!bAuto);
}

// A click rewrites the edit from the stored values: a typed ratio not yet
// confirmed goes.
void CTBSetSsfcRefInfoDlg::OnRadio() { ShowRatioOf(CDlgUtil::CtrlRadioGetCheck(this, m_aRadios) == 1); }

void CTBSetSsfcRefInfoDlg::OnOK() {
  const int bAuto = CDlgUtil::CtrlRadioGetCheck(this, m_aRadios) == 1 ? 1 : 0;
  // The edit is the user's ratio only while the user's choice is ticked.
  if (!bAuto) {
    double d = 0.0;
    if (!m_editRatio.GetEditValue(d)) {
      AfxMessageBox(CMsgDll::pfuncLoadStr("IDS_TB_SETSSFCDLG_Invalid_User_Ratio", 0), MB_OK);
      return;
    }
    m_Ref.userRatio = d;
  }
  m_Ref.isAuto = bAuto;
  EndDialog(IDOK);
}
