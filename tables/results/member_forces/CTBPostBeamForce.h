// CTBPostBeamForce: forces of beams, sub-beams and transfer girders under
// static load cases (analysis forces) and combinations (design forces).
#pragma once

#include "tables/results/member_forces/CTBPostBeamFormBase.h"

class CTBPostBeamForce : public CTBPostBeamFormBase {
 public:
  CTBPostBeamForce();
  int LoadResultRecord(int n) override;
  CString GetRegisteredName() const override;

 protected:
  // An SRC beam has no design forces of its own: under a combination its
  // block shows no row.
  BOOL BlockShows(int n, const T_PMEMB_D& memb) const override;
};
