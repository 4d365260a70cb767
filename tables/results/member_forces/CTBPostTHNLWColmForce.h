// CTBPostTHNLWColmForce: peak forces of wall columns (wall panels, member
// type 209) at Bottom, Top, M_1 and M_2 under each nonlinear time history,
// with the times of the peaks, read through the member's wall key word. The
// wall record's M_1 or M_2 height of 0 means no such section: "-" in its
// row. A member that is missing, of another type or without its wall
// record answers 0 and has no texts.
#pragma once

#include "tables/results/member_forces/CTBPostTHNLMembForceDS.h"

class CTBPostTHNLWColmForce : public CTBPostTHNLMembForceT<T_MBCL_D> {
 public:
  CTBPostTHNLWColmForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PrepareCase(UINT nMemb) override;
  bool ScratchSlots() const override { return false; }
  BOOL PrepareTexts(UINT nMemb) override { return ReadWall(nMemb); }
  BOOL PartLacking(int nCode, const T_PMEMB_D& memb) const override;
  void Read(CPostCtrl* pPost, UINT nMemb, T_MBCL_D* const p[6]) override;
};
