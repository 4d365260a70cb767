/*
 * Supplies the time history member table with column forces, read through GetMbcl for the history
 * and the spectrum case alike. PartLacking goes by the flags in m_Memb, so the member record has
 * to be loaded before the parts are asked for.
 */
#include "tables/results/member_forces/CTBPostTHColmForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHColmForce, s_reg_THColmForce, CTBPostTHMembForceDS::ColumnPrefItems);
static CTBPostIndexRegistration s_index_THColmForce({73}, [](int) -> CTBPostDS* { return new CTBPostTHColmForce; });

CTBPostTHColmForce::CTBPostTHColmForce() : CTBPostTHMembForceT(ColumnLayout()) { m_aMembTypes.Add(101); }

CString CTBPostTHColmForce::GetRegisteredName() const { return s_reg_THColmForce.GetTableName(); }

BOOL CTBPostTHColmForce::PartLacking(int nCode) const {
  return (nCode == T_MBCL_D::M_1 && !m_Memb.bM1) || (nCode == T_MBCL_D::M_2 && !m_Memb.bM2);
}

void CTBPostTHColmForce::ReadImage(CPostCtrl* pPost, UINT nMemb, int nValueType, bool, T_MBCL_D& out) {
  ReadOfValueType(&CPostCtrl::GetMbcl, pPost, nMemb, nValueType, out);
}
