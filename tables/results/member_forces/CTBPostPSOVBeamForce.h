// CTBPostPSOVBeamForce: forces of beams, sub-beams and transfer girders at
// the chosen steps of each pushover case, with the step of each value. A
// beam reads its own forces (in the station form where its record says
// so), a transfer girder those of its wall key word; a member that cannot
// be read, or a transfer girder without its wall record, answers 0 with
// its rows hidden.
#pragma once

#include "tables/results/member_forces/CTBPostPSOVMembForceDS.h"

class CTBPostPSOVBeamForce : public CTBPostPSOVMembForceT<T_STRG_D> {
 public:
  CTBPostPSOVBeamForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PrepareCase(UINT nMemb) override { return ReadBeamMember(nMemb); }
  void Read(CPostCtrl* pPost, UINT nMemb, T_STRG_D* const p[6]) override;
};
