// CTBPostPSOVBraceForce: the axial force of braces at both ends at the
// chosen steps of each pushover case, with its step; the other components
// show "-".
#pragma once

#include "tables/results/member_forces/CTBPostPSOVMembForceDS.h"

class CTBPostPSOVBraceForce : public CTBPostPSOVMembForceT<T_MBBR_D> {
 public:
  CTBPostPSOVBraceForce();
  CString GetRegisteredName() const override;

 protected:
  void Read(CPostCtrl* pPost, UINT nMemb, T_MBBR_D* const p[6]) override;
};
