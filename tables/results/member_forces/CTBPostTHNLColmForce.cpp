/*
 * Binds members of type 101 to the four-row column layout, reads their nonlinear peak images and
 * marks the intermediate sections a member lacks.
 */
#include "tables/results/member_forces/CTBPostTHNLColmForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHNLColmForce, s_reg_THNLColmForce, CTBPostTHNLMembForceDS::PrefItems);
static CTBPostIndexRegistration s_index_THNLColmForce({79}, [](int) -> CTBPostDS* { return new CTBPostTHNLColmForce; });

CTBPostTHNLColmForce::CTBPostTHNLColmForce() : CTBPostTHNLMembForceT(ColumnLayout()) { m_aMembTypes.Add(101); }

CString CTBPostTHNLColmForce::GetRegisteredName() const { return s_reg_THNLColmForce.GetTableName(); }

// A TRUE answer makes GetRecordTexts write "-" for every force and time of the row, though the
// part's name still appears.
BOOL CTBPostTHNLColmForce::PartLacking(int nCode, const T_PMEMB_D& memb) const {
  return ColumnLacks(nCode, memb);
}

void CTBPostTHNLColmForce::Read(CPostCtrl* pPost, UINT nMemb, T_MBCL_D* const p[6]) {
  pPost->GetThisInfo()->GetMbclWithTimeMinMaxNL(nMemb, p[0], p[1], p[2], p[3], p[4], p[5]);
}
