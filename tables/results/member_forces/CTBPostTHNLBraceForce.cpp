/*
 * Binds members of type 206 to the two-row brace layout and reads their nonlinear peak images,
 * leaving the rest to the shared base.
 */
#include "tables/results/member_forces/CTBPostTHNLBraceForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHNLBraceForce, s_reg_THNLBraceForce, CTBPostTHNLMembForceDS::PrefItems);
static CTBPostIndexRegistration s_index_THNLBraceForce({80},
                                                       [](int) -> CTBPostDS* { return new CTBPostTHNLBraceForce; });

CTBPostTHNLBraceForce::CTBPostTHNLBraceForce() : CTBPostTHNLMembForceT(BraceLayout()) { m_aMembTypes.Add(206); }

CString CTBPostTHNLBraceForce::GetRegisteredName() const { return s_reg_THNLBraceForce.GetTableName(); }

// The result goes straight into the images behind p, so their order must stay that of the reader's
// arguments.
void CTBPostTHNLBraceForce::Read(CPostCtrl* pPost, UINT nMemb, T_MBBR_D* const p[6]) {
  pPost->GetThisInfo()->GetMbbrWithTimeMinMaxNL(nMemb, p[0], p[1], p[2], p[3], p[4], p[5]);
}
