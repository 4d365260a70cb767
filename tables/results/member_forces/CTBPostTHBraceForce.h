// CTBPostTHBraceForce: peak forces of braces at their i and j ends under
// each linear time history, beside the forces of the spectrum case the
// history names.
#pragma once

#include "tables/results/member_forces/CTBPostTHMembForceDS.h"

class CTBPostTHBraceForce : public CTBPostTHMembForceT<T_MBBR_D> {
 public:
  CTBPostTHBraceForce();
  CString GetRegisteredName() const override;

 protected:
  void ReadImage(CPostCtrl* pPost, UINT nMemb, int nValueType, bool bSpectrum, T_MBBR_D& out) override;
};
