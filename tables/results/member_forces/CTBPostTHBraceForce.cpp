/*
 * Supplies the time history member table with brace forces. It uses the column preference items
 * because both layouts share the same columns, and one call, GetMbbr, serves the history and the
 * spectrum case alike, leaving the spectrum flag unused.
 */
#include "tables/results/member_forces/CTBPostTHBraceForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHBraceForce, s_reg_THBraceForce, CTBPostTHMembForceDS::ColumnPrefItems);
static CTBPostIndexRegistration s_index_THBraceForce({74}, [](int) -> CTBPostDS* { return new CTBPostTHBraceForce; });

CTBPostTHBraceForce::CTBPostTHBraceForce() : CTBPostTHMembForceT(BraceLayout()) { m_aMembTypes.Add(206); }

CString CTBPostTHBraceForce::GetRegisteredName() const { return s_reg_THBraceForce.GetTableName(); }

void CTBPostTHBraceForce::ReadImage(CPostCtrl* pPost, UINT nMemb, int nValueType, bool, T_MBBR_D& out) {
  ReadOfValueType(&CPostCtrl::GetMbbr, pPost, nMemb, nValueType, out);
}
