/*
 * Feeds the pushover member force table with the forces of wall beams, handing the six slots it is
 * given on to the post control unchanged. PrepareCase must have filled m_Wall first, because Read
 * finds the forces by its wall key.
 */
#include "tables/results/member_forces/CTBPostPSOVWBeamForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPSOVWBeamForce, s_reg_PSOVWBeamForce, CTBPostPSOVMembForceDS::PsovForcePrefItems);
static CTBPostIndexRegistration s_index_PSOVWBeamForce({97},
                                                       [](int) -> CTBPostDS* { return new CTBPostPSOVWBeamForce; });

CTBPostPSOVWBeamForce::CTBPostPSOVWBeamForce() : CTBPostPSOVMembForceT<T_STRG_D>(BeamLayout()) {
  m_aMembTypes.Add(210);
}

CString CTBPostPSOVWBeamForce::GetRegisteredName() const { return s_reg_PSOVWBeamForce.GetTableName(); }

void CTBPostPSOVWBeamForce::Read(CPostCtrl* pPost, UINT, T_STRG_D* const p[6]) {
  pPost->GetMbwgWithStep(m_Wall.nWallKey, p[0], p[1], p[2], p[3], p[4], p[5]);
}
