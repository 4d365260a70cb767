/*
 * Fits wall members of type 209 into the linear time-history frame. PrepareTexts reads the wall
 * record into m_Wall, whose heights PartLacking tests; ReadImage uses the key of the same record
 * for history and spectrum images alike.
 */
#include "tables/results/member_forces/CTBPostTHWColmForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHWColmForce, s_reg_THWColmForce, CTBPostTHMembForceDS::ColumnPrefItems);
static CTBPostIndexRegistration s_index_THWColmForce({76}, [](int) -> CTBPostDS* { return new CTBPostTHWColmForce; });

CTBPostTHWColmForce::CTBPostTHWColmForce() : CTBPostTHMembForceT(ColumnLayout()) {
  m_aMembTypes.Add(209);
  m_nWallType = 209;
}

CString CTBPostTHWColmForce::GetRegisteredName() const { return s_reg_THWColmForce.GetTableName(); }

// The test is exact: a height of 0.0 drops the part, and Bottom and Top are never lacking.
BOOL CTBPostTHWColmForce::PartLacking(int nCode) const {
  return (nCode == T_MBCL_D::M_1 && m_Wall.dM1 == 0.0) || (nCode == T_MBCL_D::M_2 && m_Wall.dM2 == 0.0);
}

void CTBPostTHWColmForce::ReadImage(CPostCtrl* pPost, UINT, int nValueType, bool, T_MBCL_D& out) {
  ReadOfValueType(&CPostCtrl::GetMbwc, pPost, m_Wall.nWallKey, nValueType, out);
}
