#include "tables/results/member_forces/CTBPostTHNLBeamForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHNLBeamForce, s_reg, CTBPostTHNLMembForceDS::PrefItems);
static CTBPostIndexRegistration s_index({78}, [](int) -> CTBPostDS* { return new CTBPostTHNLBeamForce; });

CTBPostTHNLBeamForce::CTBPostTHNLBeamForce() : CTBPostTHNLMembForceT(BeamLayout()) {
  for (UINT t : {201u, 205u, 204u}) m_aMembTypes.Add(t);
}

CString CTBPostTHNLBeamForce::GetRegisteredName() const { return s_reg.GetTableName(); }

BOOL CTBPostTHNLBeamForce::PrepareCase(UINT nMemb) {
  m_Wall = T_PWALL_D();
  if (!ReadMember(nMemb)) return FALSE;
  return m_Memb.nType != 204 || ReadWall(nMemb);
}

// Station forms are read into images of their own and turned into the
// beam's eighths, image by image.
template <class Stations, class Reader>
static void ReadStations(Reader read, T_STRG_D* const p[6], void (T_STRG_D::*set)(const Stations&)) {
  Stations s[6];
  Stations* q[6];
  for (int k = 0; k < 6; ++k) q[k] = p[k] ? &s[k] : nullptr;
  read(q);
  for (int k = 0; k < 6; ++k)
    if (p[k]) (p[k]->*set)(s[k]);
}

void CTBPostTHNLBeamForce::Read(CPostCtrl* pPost, UINT nMemb, T_STRG_D* const p[6]) {
  CThisInfo* pInfo = pPost->GetThisInfo();
  const int nType = m_Memb.nType;
  if (nType == 204) {
    ReadStations<T_MBWG_D>(
        [&](T_MBWG_D* const* q) { pInfo->GetStwtWithTimeMinMaxNL(m_Wall.nWallKey, q[0], q[1], q[2], q[3], q[4], q[5]); },
        p, &T_STRG_D::SetByMbwg);
  } else if ((nType == 201 || nType == 205) && m_Memb.nForceForm) {
    ReadStations<T_MBCG_D>(
        [&](T_MBCG_D* const* q) { pInfo->GetMbcgWithTimeMinMaxNL(nMemb, q[0], q[1], q[2], q[3], q[4], q[5]); }, p,
        &T_STRG_D::SetByMbcg);
  } else if (nType == 201 || nType == 205) {
    pInfo->GetMbgdWithTimeMinMaxNL(nMemb, p[0], p[1], p[2], p[3], p[4], p[5]);
  }
  // A member of another type reads nothing: its images stay 0.
}
