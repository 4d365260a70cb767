// CTBPostPSOVWBeamForce: forces of wall beams (member type 210) at the
// chosen steps of each pushover case, with the step of each value, read
// through the member's wall key word. A member that is missing, of another
// type or without its wall record answers 0 with its rows hidden.
#pragma once

#include "tables/results/member_forces/CTBPostPSOVMembForceDS.h"

class CTBPostPSOVWBeamForce : public CTBPostPSOVMembForceT<T_STRG_D> {
 public:
  CTBPostPSOVWBeamForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PrepareCase(UINT nMemb) override { return ReadWallMember(nMemb, 210); }
  bool ScratchSlots() const override { return false; }
  void Read(CPostCtrl* pPost, UINT nMemb, T_STRG_D* const p[6]) override;
};
