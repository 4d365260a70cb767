/*
 * Fits wall members of type 210 into the linear time-history frame. The constructor sets the
 * layout and the type; ReadImage fetches one image at a time by the wall key in m_Wall, which has
 * to be read beforehand.
 */
#include "tables/results/member_forces/CTBPostTHWBeamForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHWBeamForce, s_reg_THWBeamForce, CTBPostTHMembForceDS::BeamPrefItems);
static CTBPostIndexRegistration s_index_THWBeamForce({75}, [](int) -> CTBPostDS* { return new CTBPostTHWBeamForce; });

CTBPostTHWBeamForce::CTBPostTHWBeamForce() : CTBPostTHMembForceT(BeamLayout()) {
  m_aMembTypes.Add(210);
  m_nWallType = 210;
}

CString CTBPostTHWBeamForce::GetRegisteredName() const { return s_reg_THWBeamForce.GetTableName(); }

// Neither the member number nor the spectrum flag is used: history and spectrum images come
// through the same call.
void CTBPostTHWBeamForce::ReadImage(CPostCtrl* pPost, UINT, int nValueType, bool, T_STRG_D& out) {
  ReadOfValueType(&CPostCtrl::GetMbwg, pPost, m_Wall.nWallKey, nValueType, out);
}
