// T_TB_SSFC_REF: the allowable shear-weight ratio a shear-weight-ratio table
// checks against: the code's automatic ratio or the user's own.
#pragma once

struct T_TB_SSFC_REF {
  int isAuto = 1;          // 1: the code's ratio applies
  double autoRatio = 0.0;  // the code's ratio
  double userRatio = 0.0;  // the ratio the user gives
};
