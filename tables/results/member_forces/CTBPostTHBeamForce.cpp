/*
 * Supplies the time history member table with the forces of beams, sub-beams and transfer girders.
 * PrepareMember settles whether the member can be read and loads the wall record that type 204
 * needs; ReadImage then chooses the post control call by member type, force form and kind of case,
 * and brings each result into T_STRG_D.
 */
#include "tables/results/member_forces/CTBPostTHBeamForce.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostTHBeamForce, s_reg_THBeamForce, CTBPostTHMembForceDS::BeamPrefItems);
static CTBPostIndexRegistration s_index_THBeamForce({72}, [](int) -> CTBPostDS* { return new CTBPostTHBeamForce; });

CTBPostTHBeamForce::CTBPostTHBeamForce() : CTBPostTHMembForceT(BeamLayout()) {
  for (UINT t : {201u, 205u, 204u}) m_aMembTypes.Add(t);
}

CString CTBPostTHBeamForce::GetRegisteredName() const { return s_reg_THBeamForce.GetTableName(); }

BOOL CTBPostTHBeamForce::PrepareMember(UINT nMemb) {
  // Reset here because ReadWall runs for type 204 alone; other members would otherwise keep the
  // wall of the record before.
  m_Wall = T_PWALL_D();
  return m_bMemb && (m_Memb.nType != 204 || ReadWall(nMemb));
}

void CTBPostTHBeamForce::ReadImage(CPostCtrl* pPost, UINT nMemb, int nValueType, bool bSpectrum, T_STRG_D& out) {
  const BOOL bBeam = m_Memb.nType == 201 || m_Memb.nType == 205;
  if (m_Memb.nType == 204 && bSpectrum) {
    ReadOfValueType(&CPostCtrl::GetMbwg, pPost, m_Wall.nWallKey, nValueType, out);
  } else if (m_Memb.nType == 204) {
    T_MBWG_D wall;
    ReadOfValueType(&CPostCtrl::GetStwt, pPost, m_Wall.nWallKey, nValueType, wall);
    out.SetByMbwg(wall);
  } else if (bBeam && m_Memb.nForceForm && !bSpectrum) {
    // Station forces are read in their own form and converted, so that the table sees one layout.
    T_MBCG_D stations;
    ReadOfValueType(&CPostCtrl::GetMbcg, pPost, nMemb, nValueType, stations);
    out.SetByMbcg(stations);
  } else if (bBeam || bSpectrum) {
    // A member of another type reads no history forces (they stay 0).
    ReadOfValueType(&CPostCtrl::GetMbgd, pPost, nMemb, nValueType, out);
  }
}
