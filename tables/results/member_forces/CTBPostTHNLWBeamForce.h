// CTBPostTHNLWBeamForce: peak forces of wall beams (member type 210) under
// each nonlinear time history, with the times of the peaks, read through
// the member's wall key word. A member that is missing, of another type or
// without its wall record answers 0 and keeps its rows.
#pragma once

#include "tables/results/member_forces/CTBPostTHNLMembForceDS.h"

class CTBPostTHNLWBeamForce : public CTBPostTHNLMembForceT<T_STRG_D> {
 public:
  CTBPostTHNLWBeamForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PrepareCase(UINT nMemb) override;
  bool ScratchSlots() const override { return false; }
  void Read(CPostCtrl* pPost, UINT nMemb, T_STRG_D* const p[6]) override;
};
