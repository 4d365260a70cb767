/*
 * Fills the nonlinear time-history frame for wall members of type 210. The constructor fixes the
 * layout and the member type; for a record PrepareCase loads the member and wall records, then
 * Read fetches the images by the key left in m_Wall.
 */
#include "tables/results/member_forces/CTBPostTHNLWBeamForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHNLWBeamForce, s_reg_THNLWBeamForce, CTBPostTHNLMembForceDS::PrefItems);
static CTBPostIndexRegistration s_index_THNLWBeamForce({81},
                                                       [](int) -> CTBPostDS* { return new CTBPostTHNLWBeamForce; });

CTBPostTHNLWBeamForce::CTBPostTHNLWBeamForce() : CTBPostTHNLMembForceT(WallBeamLayout()) { m_aMembTypes.Add(210); }

CString CTBPostTHNLWBeamForce::GetRegisteredName() const { return s_reg_THNLWBeamForce.GetTableName(); }

BOOL CTBPostTHNLWBeamForce::PrepareCase(UINT nMemb) {
  return ReadWallMember(nMemb, 210);
}

// Scratch slots are off here, so a single case sets two of the six pointers and the average sets
// four.
void CTBPostTHNLWBeamForce::Read(CPostCtrl* pPost, UINT, T_STRG_D* const p[6]) {
  pPost->GetThisInfo()->GetMbwgWithTimeMinMaxNL(m_Wall.nWallKey, p[0], p[1], p[2], p[3], p[4], p[5]);
}
