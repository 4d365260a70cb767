// CTBPostPSOVWColmForce: forces of wall columns (wall panels, member type
// 209) at Bottom, Top, M_1 and M_2 at the chosen steps of each pushover
// case, with the step of each value, read through the member's wall key
// word. The wall record's M_1 height decides both intermediate rows: 0
// means no M_1 section, 1.0 (the panel's top) no M_2 section, "-" in that
// row; the record's own M_2 height is not consulted. A member that is
// missing, of another type or without its wall record answers 0 and has
// no texts.
#pragma once

#include "tables/results/member_forces/CTBPostPSOVMembForceDS.h"

class CTBPostPSOVWColmForce : public CTBPostPSOVMembForceT<T_MBCL_D> {
 public:
  CTBPostPSOVWColmForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PrepareCase(UINT nMemb) override { return ReadWallMember(nMemb, 209); }
  bool ScratchSlots() const override { return false; }
  BOOL PrepareTexts(UINT nMemb) override { return ReadWall(nMemb); }
  BOOL PartLacking(int nCode, const T_PMEMB_D& memb) const override;
  void Read(CPostCtrl* pPost, UINT nMemb, T_MBCL_D* const p[6]) override;
};
