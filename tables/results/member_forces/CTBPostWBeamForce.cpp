/*
 * Loads wall-beam forces one record at a time from one of two sources. BeginLoad resolves the
 * record into member, load entry and controller; a combination then goes to the design controller
 * for m_Design, any other load to the analysis results for m_Static by the member's wall key.
 * ApplyBlockRows sets the rows of the block at the end.
 */
#include "tables/results/member_forces/CTBPostWBeamForce.h"

#include "CClassPMemb.h"
#include "CClassPWall.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostCtrl4Dgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostWBeamForce, s_reg_WBeamForce, CTBPostBeamFormBase::BeamForcePrefItems);
static CTBPostIndexRegistration s_index_WBeamForce({70}, [](int) -> CTBPostDS* { return new CTBPostWBeamForce; });

namespace {
bool WithoutDesign_WBeamForce(const T_PMEMB_D& memb) { return memb.nWallCode == 4 || memb.nWallCode == 5; }
}  // namespace

CTBPostWBeamForce::CTBPostWBeamForce() { m_aMembTypes.Add(210); }

CString CTBPostWBeamForce::GetRegisteredName() const { return s_reg_WBeamForce.GetTableName(); }

// Uses the same test as LoadResultRecord, so both agree on the blocks without rows: wall code 4 is
// shown under a plain load case and not under a combination.
BOOL CTBPostWBeamForce::BlockShows(int n, const T_PMEMB_D& memb) const {
  return !IsCombRecord(n) || !WithoutDesign_WBeamForce(memb);
}

int CTBPostWBeamForce::LoadResultRecord(int n) {
  UINT nMemb = 0;
  int i = 0;
  T_PMEMB_D memb;
  CPostCtrl* pPost = nullptr;
  if (!BeginLoad(n, nMemb, i, memb, pPost) || memb.nType != 210) return 0;
  const int vt = m_aValueTypes[i];
  if (IsLoadCombType(m_aLoadTypes[i])) {
    if (WithoutDesign_WBeamForce(memb)) {
      ApplyBlockRows(n, FALSE);
      return 0;
    }
    CPostCtrl4Dgn* pDgn = DesignCtrl();
    if (pDgn && pDgn->IsConcreteDesignResultEnableWBem() &&
        !pDgn->GetWBemDesignForce(nMemb, m_aLoadKeys[i], vt, m_Design))
      m_Design.nCount = 0;
  } else {
    CClassPWall walls;
    T_PWALL_D wall;
    // Without the wall record there is no key to read by, so the record answers 0 before any rows
    // are set.
    if (!walls.ConnectToDB(m_pMDBCtrl->GetDBPost()) || !walls.Get(nMemb, wall)) return 0;
    T_STRG_D* p[3];
    Slots<T_STRG_D>(vt, &m_Static, nullptr, p);
    if (pPost) pPost->GetMbwg(wall.nWallKey, p[0], p[1], p[2], 0);
  }
  ApplyBlockRows(n, TRUE);
  return 1;
}
