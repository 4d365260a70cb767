/*
 * Registers the pushover brace table by name and under index 96, for member type 206 in the brace
 * layout.
 */
#include "tables/results/member_forces/CTBPostPSOVBraceForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPSOVBraceForce, s_reg_PSOVBraceForce, CTBPostPSOVMembForceDS::PsovForcePrefItems);
static CTBPostIndexRegistration s_index_PSOVBraceForce({96},
                                                       [](int) -> CTBPostDS* { return new CTBPostPSOVBraceForce; });

CTBPostPSOVBraceForce::CTBPostPSOVBraceForce() : CTBPostPSOVMembForceT<T_MBBR_D>(BraceLayout()) {
  m_aMembTypes.Add(206);
}

CString CTBPostPSOVBraceForce::GetRegisteredName() const { return s_reg_PSOVBraceForce.GetTableName(); }

// The six image pointers must keep their order, since the reader tells them apart by position
// alone.
void CTBPostPSOVBraceForce::Read(CPostCtrl* pPost, UINT nMemb, T_MBBR_D* const p[6]) {
  pPost->GetMbbrWithStep(nMemb, p[0], p[1], p[2], p[3], p[4], p[5]);
}
