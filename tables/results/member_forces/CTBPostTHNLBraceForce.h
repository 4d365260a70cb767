// CTBPostTHNLBraceForce: the peak axial force of braces at both ends under
// each nonlinear time history, with the time of the peak; the other
// components show "-".
#pragma once

#include "tables/results/member_forces/CTBPostTHNLMembForceDS.h"

class CTBPostTHNLBraceForce : public CTBPostTHNLMembForceT<T_MBBR_D> {
 public:
  CTBPostTHNLBraceForce();
  CString GetRegisteredName() const override;

 protected:
  void Read(CPostCtrl* pPost, UINT nMemb, T_MBBR_D* const p[6]) override;
};
