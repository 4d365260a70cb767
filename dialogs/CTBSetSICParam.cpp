#include "dialogs/CTBSetSICParam.h"

#include "CDlgUtil.h"

IMPLEMENT_DYNAMIC(CTBSetSICParam, CDlgMove)

BEGIN_MESSAGE_MAP(CTBSetSICParam, CDlgMove)
END_MESSAGE_MAP()

CTBSetSICParam::CTBSetSICParam(CWnd* pParentWnd) : CDlgMove(IDD, pParentWnd) {
  for (UINT id : {IDC_DRIFT_MASS_CENTRE, IDC_DRIFT_END_POINTS, IDC_DRIFT_VERTICAL}) m_aDriftRadios.Add(id);
  for (UINT id : {IDC_STIFF_DRIFT_RATIO, IDC_STIFF_SHEAR}) m_aStiffRadios.Add(id);
}

void CTBSetSICParam::SetData(int nDriftMethod, int nStiffMethod, int bShowStiff) {
  m_nDriftMethod = nDriftMethod;
  m_nStiffMethod = nStiffMethod;
  m_bShowStiff = bShowStiff;
}

void CTBSetSICParam::GetData(int& nDriftMethod, int& nStiffMethod) const {
  nDriftMethod = m_nDriftMethod;
  nStiffMethod = m_nStiffMethod;
}

BOOL CTBSetSICParam::OnInitDialog() {
  CDlgMove::OnInitDialog();
  if (!m_bShowStiff) {
    CArray<UINT, UINT> stiff;
    stiff.Add(IDC_STIFF_GROUP);
    stiff.Append(m_aStiffRadios);
    CDlgUtil::CtrlShow(this, stiff, FALSE);
    // The buttons move up under the drift group; the dialog ends below them.
    CRect rcGroup, rcButton;
    GetDlgItem(IDC_DRIFT_GROUP)->GetWindowRect(&rcGroup);
    const int nTop = rcGroup.bottom + kButtonGap;
    int nButtonBottom = nTop;
    for (int id : {IDOK, IDCANCEL}) {
      CWnd* pButton = GetDlgItem(id);
      pButton->GetWindowRect(&rcButton);
      rcButton.OffsetRect(0, nTop - rcButton.top);
      nButtonBottom = rcButton.bottom;
      ScreenToClient(&rcButton);
      pButton->MoveWindow(&rcButton);
    }
    CRect rcDlg;
    GetWindowRect(&rcDlg);
    SetWindowPos(nullptr, 0, 0, rcDlg.Width(), nButtonBottom + kBottomMargin - rcDlg.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  CDlgUtil::CtrlRadioSetCheck(this, m_aDriftRadios, m_nDriftMethod);
  CDlgUtil::CtrlRadioSetCheck(this, m_aStiffRadios, m_nStiffMethod);
  return TRUE;
}

void CTBSetSICParam::OnOK() {
  m_nDriftMethod = CDlgUtil::CtrlRadioGetCheck(this, m_aDriftRadios);
  if (m_bShowStiff) m_nStiffMethod = CDlgUtil::CtrlRadioGetCheck(this, m_aStiffRadios);
  EndDialog(IDOK);
}
