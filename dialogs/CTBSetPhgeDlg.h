// CTBSetPhgeDlg: settings of the pushover hinge tables (dialog 19165):
// whose hinges are listed and which column groups are shown. After OK the
// record holds the user's choices.
#pragma once

#include "dialogs/CTBSetHingeDlgT.h"
#include "framework/T_TB_PHGE_PARAM.h"

class CTBSetPhgeDlg : public CTBSetHingeDlgT<T_TB_PHGE_PARAM, 19165, TRUE> {
  DECLARE_DYNAMIC(CTBSetPhgeDlg)
 public:
  using CTBSetHingeDlgT::CTBSetHingeDlgT;
};
