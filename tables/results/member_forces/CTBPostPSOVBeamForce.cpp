/*
 * Registers the pushover beam table by name and under index 94, and supplies the controller's
 * readers for its member types.
 */
#include "tables/results/member_forces/CTBPostPSOVBeamForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPSOVBeamForce, s_reg_PSOVBeamForce, CTBPostPSOVMembForceDS::PsovForcePrefItems);
static CTBPostIndexRegistration s_index_PSOVBeamForce({94}, [](int) -> CTBPostDS* { return new CTBPostPSOVBeamForce; });

CTBPostPSOVBeamForce::CTBPostPSOVBeamForce() : CTBPostPSOVMembForceT<T_STRG_D>(BeamLayout()) {
  for (UINT t : {201u, 205u, 204u}) m_aMembTypes.Add(t);
}

CString CTBPostPSOVBeamForce::GetRegisteredName() const { return s_reg_PSOVBeamForce.GetTableName(); }

// ReadBeamImages hands each reader its key as k, because a transfer girder reads by its wall key
// word, not by nMemb; q carries the image pointers.
void CTBPostPSOVBeamForce::Read(CPostCtrl* pPost, UINT nMemb, T_STRG_D* const p[6]) {
  ReadBeamImages(
      nMemb, p, [&](UINT k, auto... q) { pPost->GetMbgdWithStep(k, q...); },
      [&](UINT k, auto... q) { pPost->GetMbcgWithStep(k, q...); },
      [&](UINT k, auto... q) { pPost->GetStwtWithStep(k, q...); });
}
