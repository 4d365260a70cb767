/*
 * Fills the nonlinear time-history frame for wall members of type 209. PrepareCase reads the
 * member and wall records for the values, PrepareTexts the wall record for the texts; m_Wall
 * carries the key to Read and the section heights to PartLacking.
 */
#include "tables/results/member_forces/CTBPostTHNLWColmForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHNLWColmForce, s_reg_THNLWColmForce, CTBPostTHNLMembForceDS::PrefItems);
static CTBPostIndexRegistration s_index_THNLWColmForce({82},
                                                       [](int) -> CTBPostDS* { return new CTBPostTHNLWColmForce; });

CTBPostTHNLWColmForce::CTBPostTHNLWColmForce() : CTBPostTHNLMembForceT(ColumnLayout()) { m_aMembTypes.Add(209); }

CString CTBPostTHNLWColmForce::GetRegisteredName() const { return s_reg_THNLWColmForce.GetTableName(); }

BOOL CTBPostTHNLWColmForce::PrepareCase(UINT nMemb) {
  return ReadWallMember(nMemb, 209);
}

// Goes by the wall record, not by the member passed in: with dM1 0.0 and dM2 1.5 only part M_1 is
// lacking.
BOOL CTBPostTHNLWColmForce::PartLacking(int nCode, const T_PMEMB_D&) const {
  return (nCode == T_MBCL_D::M_1 && m_Wall.dM1 == 0.0) || (nCode == T_MBCL_D::M_2 && m_Wall.dM2 == 0.0);
}

void CTBPostTHNLWColmForce::Read(CPostCtrl* pPost, UINT, T_MBCL_D* const p[6]) {
  pPost->GetThisInfo()->GetMbwcWithTimeMinMaxNL(m_Wall.nWallKey, p[0], p[1], p[2], p[3], p[4], p[5]);
}
