// CTBPostTHBeamForce: peak forces of beams, sub-beams and transfer girders
// under each linear time history, beside the forces of the spectrum case
// the history names. A beam reads its own forces (in the station form
// where its record says so); a transfer girder those of its wall key word
// (every member of the word for the history, its wall beams for the
// spectrum case), and answers 0 without its wall record.
#pragma once

#include "tables/results/member_forces/CTBPostTHMembForceDS.h"

class CTBPostTHBeamForce : public CTBPostTHMembForceT<T_STRG_D> {
 public:
  CTBPostTHBeamForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PrepareMember(UINT nMemb) override;
  void ReadImage(CPostCtrl* pPost, UINT nMemb, int nValueType, bool bSpectrum, T_STRG_D& out) override;
};
