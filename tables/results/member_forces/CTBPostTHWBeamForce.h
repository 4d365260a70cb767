// CTBPostTHWBeamForce: peak forces of wall beams (coupling beams, member
// type 210) under each linear time history, beside the forces of the
// spectrum case the history names, read through the member's wall key
// word. A member that is missing, of another type or without its wall
// record answers 0, under the average too.
#pragma once

#include "tables/results/member_forces/CTBPostTHMembForceDS.h"

class CTBPostTHWBeamForce : public CTBPostTHMembForceT<T_STRG_D> {
 public:
  CTBPostTHWBeamForce();
  CString GetRegisteredName() const override;

 protected:
  void ReadImage(CPostCtrl* pPost, UINT nMemb, int nValueType, bool bSpectrum, T_STRG_D& out) override;
};
