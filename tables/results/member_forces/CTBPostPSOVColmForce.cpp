/*
 * Registers the pushover column table by name and under index 95, for member type 101 in the
 * column layout.
 */
#include "tables/results/member_forces/CTBPostPSOVColmForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPSOVColmForce, s_reg_PSOVColmForce, CTBPostPSOVMembForceDS::PsovForcePrefItems);
static CTBPostIndexRegistration s_index_PSOVColmForce({95}, [](int) -> CTBPostDS* { return new CTBPostPSOVColmForce; });

CTBPostPSOVColmForce::CTBPostPSOVColmForce() : CTBPostPSOVMembForceT<T_MBCL_D>(ColumnLayout()) {
  m_aMembTypes.Add(101);
}

CString CTBPostPSOVColmForce::GetRegisteredName() const { return s_reg_PSOVColmForce.GetTableName(); }

// Passes the images on in slot order; sections a member lacks are left to PartLacking.
void CTBPostPSOVColmForce::Read(CPostCtrl* pPost, UINT nMemb, T_MBCL_D* const p[6]) {
  pPost->GetMbclWithStep(nMemb, p[0], p[1], p[2], p[3], p[4], p[5]);
}
