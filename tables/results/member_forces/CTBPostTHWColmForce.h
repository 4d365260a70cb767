// CTBPostTHWColmForce: peak forces of wall columns (wall panels, member
// type 209) at Bottom, Top, M_1 and M_2 under each linear time history,
// beside the forces of the spectrum case the history names, read through
// the member's wall key word. The wall record's M_1 or M_2 height of 0
// means no such section: "-" in every value of that row. A member that is
// missing, of another type or without its wall record answers 0, under
// the average too, and has no texts.
#pragma once

#include "tables/results/member_forces/CTBPostTHMembForceDS.h"

class CTBPostTHWColmForce : public CTBPostTHMembForceT<T_MBCL_D> {
 public:
  CTBPostTHWColmForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PrepareTexts(UINT nMemb) override { return ReadWall(nMemb); }
  BOOL PartLacking(int nCode) const override;
  void ReadImage(CPostCtrl* pPost, UINT nMemb, int nValueType, bool bSpectrum, T_MBCL_D& out) override;
};
