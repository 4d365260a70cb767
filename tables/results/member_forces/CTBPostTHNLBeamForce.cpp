/*
 * Binds members of types 201, 205 and 204 to the beam layout and fetches their peak images from
 * one of three result readers, while the shared base loads records and writes texts.
 */
#include "tables/results/member_forces/CTBPostTHNLBeamForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHNLBeamForce, s_reg_THNLBeamForce, CTBPostTHNLMembForceDS::PrefItems);
static CTBPostIndexRegistration s_index_THNLBeamForce({78}, [](int) -> CTBPostDS* { return new CTBPostTHNLBeamForce; });

CTBPostTHNLBeamForce::CTBPostTHNLBeamForce() : CTBPostTHNLMembForceT(BeamLayout()) {
  for (UINT t : {201u, 205u, 204u}) m_aMembTypes.Add(t);
}

CString CTBPostTHNLBeamForce::GetRegisteredName() const { return s_reg_THNLBeamForce.GetTableName(); }

// Type 204 also needs its wall record; the other types pass on their member record alone.
BOOL CTBPostTHNLBeamForce::PrepareCase(UINT nMemb) { return ReadBeamMember(nMemb); }

void CTBPostTHNLBeamForce::Read(CPostCtrl* pPost, UINT nMemb, T_STRG_D* const p[6]) {
  CThisInfo* pInfo = pPost->GetThisInfo();
  // Each lambda hands on the key it is given as k, which need not be the member number.
  ReadBeamImages(
      nMemb, p, [&](UINT k, auto... q) { pInfo->GetMbgdWithTimeMinMaxNL(k, q...); },
      [&](UINT k, auto... q) { pInfo->GetMbcgWithTimeMinMaxNL(k, q...); },
      [&](UINT k, auto... q) { pInfo->GetStwtWithTimeMinMaxNL(k, q...); });
}
