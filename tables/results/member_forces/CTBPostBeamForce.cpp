/*
 * Loads the forces of one member under one load entry into one of two buffers: combinations fill
 * m_Design by material, other load cases fill m_Static by member type. BeginLoad has to succeed
 * first, because it clears both buffers and selects the case. ApplyBlockRows comes last, once it
 * is known whether the block shows its rows.
 */
#include "tables/results/member_forces/CTBPostBeamForce.h"

#include "CClassPMemb.h"
#include "CClassPWall.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostCtrl4Dgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostBeamForce, s_reg_BeamForce, CTBPostBeamFormBase::BeamForcePrefItems);
static CTBPostIndexRegistration s_index_BeamForce({67}, [](int) -> CTBPostDS* { return new CTBPostBeamForce; });

CTBPostBeamForce::CTBPostBeamForce() {
  // The list acts as a set: the beam twice is harmless.
  for (UINT t : {201u, 201u, 205u, 204u}) m_aMembTypes.Add(t);
}

CString CTBPostBeamForce::GetRegisteredName() const { return s_reg_BeamForce.GetTableName(); }

// Must agree with bShow in LoadResultRecord, which hides the same SRC blocks under combinations.
BOOL CTBPostBeamForce::BlockShows(int n, const T_PMEMB_D& memb) const {
  return !IsCombRecord(n) || memb.strMatlType != "SRC";
}

int CTBPostBeamForce::LoadResultRecord(int n) {
  UINT nMemb = 0;
  int i = 0;
  T_PMEMB_D memb;
  CPostCtrl* pPost = nullptr;
  if (!BeginLoad(n, nMemb, i, memb, pPost)) return 0;
  const UINT nLoad = m_aLoadKeys[i];
  const int vt = m_aValueTypes[i];
  BOOL bShow = TRUE;
  if (IsLoadCombType(m_aLoadTypes[i])) {
    CPostCtrl4Dgn* pDgn = DesignCtrl();
    CClassPMemb t;
    const CString strMatl = t.ConnectToDB(m_pMDBCtrl->GetDBPost()) ? t.GetMatlType(nMemb) : CString();
    if (strMatl == "C") {
      // A failed read sets the count to 0, so DesignValid answers false and the value cells show
      // "-".
      if (pDgn && pDgn->IsConcreteDesignResultEnableBeam() && !pDgn->GetBeamDesignForce(nMemb, nLoad, vt, m_Design))
        m_Design.nCount = 0;
    } else if (strMatl == "S") {
      if (pDgn && pDgn->IsSteelDesignForceEnable()) {
        T_FSTL_D steel;
        if (!pDgn->GetSteelDesignForce(nMemb, nLoad, vt, steel)) steel.nCount = 0;
        CopyBeamForceTemp(steel, m_Design);
      }
    } else if (strMatl == "SRC") {
      m_Design.nCount = 0;
      bShow = FALSE;
    }
  } else if ((memb.nType == 201 || memb.nType == 205) && pPost) {
    T_STRG_D scratch;
    if (memb.nForceForm) {
      T_MBCG_D mine, other, *p[3];
      Slots(vt, &mine, &other, p);
      // The three pointers come from Slots for value type vt; only what lands in mine goes on to
      // m_Static.
      pPost->GetMbcg(nMemb, p[0], p[1], p[2], 0);
      m_Static.SetByMbcg(mine);
    } else {
      T_STRG_D* p[3];
      Slots(vt, &m_Static, &scratch, p);
      pPost->GetMbgd(nMemb, p[0], p[1], p[2], 0);
    }
  } else if (memb.nType == 204) {
    CClassPWall walls;
    T_PWALL_D wall;
    if (!walls.ConnectToDB(m_pMDBCtrl->GetDBPost()) || !walls.Get(nMemb, wall)) return 0;
    T_MBWG_D mine, *p[3];
    Slots<T_MBWG_D>(vt, &mine, nullptr, p);
    // Types 201 and 205 still load, with cleared forces, when there is no controller; type 204
    // answers 0 if its wall record or its forces cannot be read.
    if (!pPost || !pPost->GetStwt(wall.nWallKey, p[0], p[1], p[2], 0)) return 0;
    m_Static.SetByMbwg(mine);
  }
  ApplyBlockRows(n, bShow);
  return 1;
}
