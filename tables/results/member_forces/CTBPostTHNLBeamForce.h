// CTBPostTHNLBeamForce: peak forces of beams, sub-beams and transfer
// girders under each nonlinear time history, with the times of the peaks.
// A beam reads its own forces (in the station form where its record says
// so), a transfer girder those of its wall key word; a member that cannot
// be read, or a transfer girder without its wall record, answers 0 and
// keeps its rows.
#pragma once

#include "tables/results/member_forces/CTBPostTHNLMembForceDS.h"

class CTBPostTHNLBeamForce : public CTBPostTHNLMembForceT<T_STRG_D> {
 public:
  CTBPostTHNLBeamForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PrepareCase(UINT nMemb) override;
  void Read(CPostCtrl* pPost, UINT nMemb, T_STRG_D* const p[6]) override;
};
