// CTBSetSICParam: the calculation-method dialog of the regularity checks:
// how the story drift is computed (at the centre of mass, the largest at the
// end points, the largest of all vertical members) and, when shown, how the
// story stiffness is computed. The stiffness group is hidden unless asked
// for, and the dialog then shrinks to the drift group.
#pragma once

#include "CArray.h"
#include "CDlgMove.h"

class CTBSetSICParam : public CDlgMove {
  DECLARE_DYNAMIC(CTBSetSICParam)
 public:
  enum {
    IDD = 19013,
    IDC_DRIFT_GROUP = 19070,
    IDC_DRIFT_MASS_CENTRE = 19025,
    IDC_DRIFT_END_POINTS = 19081,
    IDC_DRIFT_VERTICAL = 19083,
    IDC_STIFF_GROUP = 19020,
    IDC_STIFF_DRIFT_RATIO = 19017,
    IDC_STIFF_SHEAR = 19019,
  };
  // Pixels between the drift group and the buttons, and below the buttons,
  // once the stiffness group is hidden.
  static constexpr int kButtonGap = 8;
  static constexpr int kBottomMargin = 12;

  explicit CTBSetSICParam(CWnd* pParentWnd = nullptr);

  void SetDriftMethod(int nMethod) { m_nDriftMethod = nMethod; }
  void GetDriftMethod(int& nMethod) const { nMethod = m_nDriftMethod; }
  // Drift method (0-2), stiffness method (0: 1 / drift ratio, 1: shear /
  // drift) and whether the stiffness group shows.
  void SetData(int nDriftMethod, int nStiffMethod, int bShowStiff);
  void GetData(int& nDriftMethod, int& nStiffMethod) const;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

  int m_nDriftMethod = 0;
  int m_nStiffMethod = 0;
  int m_bShowStiff = 0;
  CArray<UINT, UINT> m_aDriftRadios;
  CArray<UINT, UINT> m_aStiffRadios;

  DECLARE_MESSAGE_MAP()
};
