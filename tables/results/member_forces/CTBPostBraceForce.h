// CTBPostBraceForce: forces of braces (member type 206) at their ends i and
// j: analysis forces under static load cases, with the brace's behaviour
// (general, tension only, bending) as Type; design forces under
// combinations by the brace's material (an SRC brace has none). A brace
// shows N only unless it bends; V1 and V2 rows carry their Type and no
// values.
#pragma once

#include "tables/results/member_forces/CTBPostColmFormBase.h"

class CTBPostBraceForce : public CTBPostColmFormT<T_MBBR_D, T_FCOL_TEMP_D> {
 public:
  CTBPostBraceForce();
  int LoadResultRecord(int n) override;
  CString GetRegisteredName() const override;
  // i 0, j 3, V1 4, V2 5; 0 for any other code.
  int GetDesignForceIndex(UINT nCode) const override;

 protected:
  BOOL PartLacking(int nCode, BOOL) const override { return nCode == 2 || nCode == 3; }
  BOOL ValueShown(int c) const override;
  CString StaticTypeText() const override;
};
