// CTBSetSsfcRefInfoDlg: the allowable shear-weight ratio: the design code's
// automatic ratio (shown, never edited) or the user's own. Without a seismic
// load type in the code there is no automatic ratio and the user's applies.
#pragma once

#include "CArray.h"
#include "CDlgMove.h"
#include "CFormulaEdit.h"
#include "framework/T_TB_SSFC_REF.h"

class CTBSetSsfcRefInfoDlg : public CDlgMove {
  DECLARE_DYNAMIC(CTBSetSsfcRefInfoDlg)
 public:
  enum { IDD = 19157, IDC_AUTO = 19075, IDC_USER = 19076, IDC_RATIO = 19077 };

  explicit CTBSetSsfcRefInfoDlg(CWnd* pParentWnd = nullptr);

  void SetRefInfo(const T_TB_SSFC_REF& ref) { m_Ref = ref; }
  int GetRefInfo(T_TB_SSFC_REF& ref) const {
    ref = m_Ref;
    return 1;
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnRadio();
  // The edit for the radio ticked: enabled for the user's ratio, showing
  // the stored ratio of that choice.
  void ShowRatioOf(int bAuto);

  T_TB_SSFC_REF m_Ref;
  CArray<UINT, UINT> m_aRadios;  // index 0 user, 1 automatic
  CFormulaEdit m_editRatio;

  DECLARE_MESSAGE_MAP()
};
