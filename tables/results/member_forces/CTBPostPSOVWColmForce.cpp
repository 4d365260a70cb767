/*
 * Feeds the pushover member force table with the forces of wall columns, found by the wall key in
 * m_Wall. PrepareCase fills that record before Read, and PrepareTexts reads it again for
 * PartLacking.
 */
#include "tables/results/member_forces/CTBPostPSOVWColmForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPSOVWColmForce, s_reg_PSOVWColmForce, CTBPostPSOVMembForceDS::PsovForcePrefItems);
static CTBPostIndexRegistration s_index_PSOVWColmForce({98},
                                                       [](int) -> CTBPostDS* { return new CTBPostPSOVWColmForce; });

CTBPostPSOVWColmForce::CTBPostPSOVWColmForce() : CTBPostPSOVMembForceT<T_MBCL_D>(ColumnLayout()) {
  m_aMembTypes.Add(209);
}

CString CTBPostPSOVWColmForce::GetRegisteredName() const { return s_reg_PSOVWColmForce.GetTableName(); }

// The comparisons are exact: a height of 0.5 keeps both rows, 0.0 drops M_1 alone and 1.0 drops
// M_2 alone.
BOOL CTBPostPSOVWColmForce::PartLacking(int nCode, const T_PMEMB_D&) const {
  return (nCode == T_MBCL_D::M_1 && m_Wall.dM1 == 0.0) || (nCode == T_MBCL_D::M_2 && m_Wall.dM1 == 1.0);
}

void CTBPostPSOVWColmForce::Read(CPostCtrl* pPost, UINT, T_MBCL_D* const p[6]) {
  pPost->GetMbwcWithStep(m_Wall.nWallKey, p[0], p[1], p[2], p[3], p[4], p[5]);
}
