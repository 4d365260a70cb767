// CTBPostTHColmForce: peak forces of columns at Bottom, Top, M_1 and M_2
// under each linear time history, beside the forces of the spectrum case
// the history names. A column without the M_1 or M_2 section (its member
// record says so) shows "-" in every value of that row.
#pragma once

#include "tables/results/member_forces/CTBPostTHMembForceDS.h"

class CTBPostTHColmForce : public CTBPostTHMembForceT<T_MBCL_D> {
 public:
  CTBPostTHColmForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PartLacking(int nCode) const override;
  void ReadImage(CPostCtrl* pPost, UINT nMemb, int nValueType, bool bSpectrum, T_MBCL_D& out) override;
};
