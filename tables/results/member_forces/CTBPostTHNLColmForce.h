// CTBPostTHNLColmForce: peak forces of columns at Bottom, Top, M_1 and M_2
// under each nonlinear time history, with the times of the peaks; "-" in
// the row of an intermediate section the member lacks. The reader is asked
// whatever the member's record says.
#pragma once

#include "tables/results/member_forces/CTBPostTHNLMembForceDS.h"

class CTBPostTHNLColmForce : public CTBPostTHNLMembForceT<T_MBCL_D> {
 public:
  CTBPostTHNLColmForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PartLacking(int nCode, const T_PMEMB_D& memb) const override;
  void Read(CPostCtrl* pPost, UINT nMemb, T_MBCL_D* const p[6]) override;
};
