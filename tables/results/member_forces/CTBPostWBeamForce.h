// CTBPostWBeamForce: forces of wall beams (member type 210): analysis
// forces of the wall line outside combinations, design forces under them.
// Wall members of codes 4 and 5 have no design forces: under a combination
// their block shows no row.
#pragma once

#include "tables/results/member_forces/CTBPostBeamFormBase.h"

class CTBPostWBeamForce : public CTBPostBeamFormBase {
 public:
  CTBPostWBeamForce();
  int LoadResultRecord(int n) override;
  CString GetRegisteredName() const override;

 protected:
  BOOL BlockShows(int n, const T_PMEMB_D& memb) const override;
};
