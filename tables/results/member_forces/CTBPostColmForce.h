// CTBPostColmForce: forces of columns (member type 101) at Bottom, Top and
// the intermediate sections M_1 and M_2: analysis forces under static load
// cases, design forces (by the column's material) under combinations.
// M_1 and M_2 show values only where the member record has the section.
#pragma once

#include "tables/results/member_forces/CTBPostColmFormBase.h"

class CTBPostColmForce : public CTBPostColmFormT<T_MBCL_D, T_FCOL_TEMP_D> {
 public:
  CTBPostColmForce();
  int LoadResultRecord(int n) override;
  CString GetRegisteredName() const override;

 protected:
  BOOL PartLacking(int nCode, BOOL bComb) const override;
};
