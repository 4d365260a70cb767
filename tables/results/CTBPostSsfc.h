// CTBPostSsfc: the story shear-weight ratio table. Its allowable-ratio
// setting is read and overwritten directly by the result view's parameter
// command, which then has the table reread its records.
#pragma once

#include "framework/CTBPostDS1.h"

struct T_TB_SSFC_REF {
  int isAuto = 1;          // 1: the code's ratio applies
  double autoRatio = 0.0;  // the code's ratio
  double userRatio = 0.0;  // the ratio the user gives
};

class CTBPostSsfc : public CTBPostDS1 {
 public:
  CTBPostSsfc() { m_nKind = 30; }

  T_TB_SSFC_REF m_Ref;
};
