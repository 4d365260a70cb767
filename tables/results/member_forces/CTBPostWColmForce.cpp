/*
 * Loads wall-column forces one record at a time. LoadExtras brings in the wall record, whose key
 * serves the analysis read and whose heights decide in PartLacking which parts carry values.
 * LoadResultRecord takes design forces for a combination and analysis forces for any other load;
 * BlockShows repeats its test for wall codes 4 and 5, so the two must change together.
 */
#include "tables/results/member_forces/CTBPostWColmForce.h"

#include "CClassPMemb.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CPostCtrl4Dgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostWColmForce, s_reg_WColmForce, CTBPostColmFormBase::ColmForcePrefItems);
static CTBPostIndexRegistration s_index_WColmForce({71}, [](int) -> CTBPostDS* { return new CTBPostWColmForce; });

namespace {
bool WithoutDesign_WColmForce(const T_PMEMB_D& memb) { return memb.nWallCode == 4 || memb.nWallCode == 5; }
}  // namespace

CTBPostWColmForce::CTBPostWColmForce() : CTBPostColmFormT(ColumnLayout()) { m_aMembTypes.Add(209); }

CString CTBPostWColmForce::GetRegisteredName() const { return s_reg_WColmForce.GetTableName(); }

BOOL CTBPostWColmForce::BlockShows(int n, const T_PMEMB_D& memb) const {
  return !IsCombRecord(n) || !WithoutDesign_WColmForce(memb);
}

BOOL CTBPostWColmForce::LoadExtras(UINT nMemb) {
  // Reset first, so that a failed connection leaves default fields and not the previous member's
  // heights.
  m_Wall = T_PWALL_D();
  CClassPWall walls;
  return m_pMDBCtrl && walls.ConnectToDB(m_pMDBCtrl->GetDBPost()) && walls.Get(nMemb, m_Wall);
}

BOOL CTBPostWColmForce::PartLacking(int nCode, BOOL bComb) const {
  // Codes 4 and 5 follow the section heights only under a combination: with dM1 0 a combination
  // lacks codes 2 and 4, any other load only code 2.
  const BOOL bFirst = nCode == 2 || (bComb && nCode == 4), bSecond = nCode == 3 || (bComb && nCode == 5);
  return (bFirst && m_Wall.dM1 == 0) || (bSecond && m_Wall.dM2 == 0);
}

CString CTBPostWColmForce::DesignTypeText(int nKind) const {
  // Kind 14 borrows the text of 11, and kinds from 101 up share one text: 105 gives TypeText(101),
  // while 12 passes through unchanged.
  if (nKind == 14) return TypeText(11);
  if (nKind >= 101) return TypeText(101);
  return TypeText(nKind);
}

int CTBPostWColmForce::LoadResultRecord(int n) {
  UINT nMemb = 0;
  int i = 0;
  CPostCtrl* pPost = nullptr;
  if (!BeginLoad(n, nMemb, i, pPost) || !m_bMemb || m_Memb.nType != 209) return 0;
  const int vt = m_aValueTypes[i];
  if (IsLoadCombType(m_aLoadTypes[i])) {
    if (WithoutDesign_WColmForce(m_Memb)) {
      ApplyBlockRows(n, FALSE);
      return 0;
    }
    CPostCtrl4Dgn* pDgn = DesignCtrl();
    if (!pDgn || !pDgn->GetWallDesignForce(nMemb, m_aLoadKeys[i], vt, m_Design)) m_Design.nCount = 0;
  } else {
    // Tested on this branch only, since a combination does not need the wall key.
    if (!m_bExtras) return 0;
    T_MBCL_D* p[3];
    Slots<T_MBCL_D>(vt, &m_Static, nullptr, p);
    if (pPost) pPost->GetMbwc(m_Wall.nWallKey, p[0], p[1], p[2], 0);
  }
  ApplyBlockRows(n, TRUE);
  return 1;
}
