// CTBSetRMFMiniDlg: the allowable story-drift angles 1/x, for normal stories
// and for transfer stories. The transfer-story entry is offered only when
// the model has a transfer story; otherwise the value passed in stays.
#pragma once

#include "CDlgMove.h"
#include "CFormulaEdit.h"
#include "framework/CTBPostStDrftBase.h"

class CTBSetRMFMiniDlg : public CDlgMove {
  DECLARE_DYNAMIC(CTBSetRMFMiniDlg)
 public:
  enum { IDD = 19011, IDC_NORMAL_X = 19066, IDC_TRANSFER_X = 19069 };

  explicit CTBSetRMFMiniDlg(CWnd* pParentWnd = nullptr);

  void SetDriftParam(const T_STOR_DFT_PARAM& param) { m_Param = param; }
  void GetDriftParam(T_STOR_DFT_PARAM& param) const { param = m_Param; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  CFormulaEdit m_editNormal;
  CFormulaEdit m_editTransfer;
  T_STOR_DFT_PARAM m_Param;

  DECLARE_MESSAGE_MAP()
};
