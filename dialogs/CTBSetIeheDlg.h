// CTBSetIeheDlg: settings of the time-history hinge table (dialog 19166).
// As the pushover dialog, but the FEMA fields (17 to 19) are hidden and
// keep whatever the record held.
#pragma once

#include "dialogs/CTBSetHingeDlgT.h"
#include "framework/T_TB_IEHE_PARAM.h"

class CTBSetIeheDlg : public CTBSetHingeDlgT<T_TB_IEHE_PARAM, 19166, FALSE> {
  DECLARE_DYNAMIC(CTBSetIeheDlg)
 public:
  using CTBSetHingeDlgT::CTBSetHingeDlgT;
};
