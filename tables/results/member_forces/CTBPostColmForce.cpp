/*
 * Loads the forces of one column under one load entry: static cases through GetMbcl, combinations
 * through the design call that fits the material. BeginLoad clears the buffers and selects the
 * case before any read, and the base class later writes its texts from what was loaded here.
 */
#include "tables/results/member_forces/CTBPostColmForce.h"

#include "CCheckerCtrl.h"
#include "CClassPMemb.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostCtrl4Dgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostColmForce, s_reg_ColmForce, CTBPostColmFormBase::ColmForcePrefItems);
static CTBPostIndexRegistration s_index_ColmForce({68}, [](int) -> CTBPostDS* { return new CTBPostColmForce; });

CTBPostColmForce::CTBPostColmForce() : CTBPostColmFormT(ColumnLayout()) { m_aMembTypes.Add(101); }

CString CTBPostColmForce::GetRegisteredName() const { return s_reg_ColmForce.GetTableName(); }

// Each middle section depends on its own flag, so M_1 can show values while M_2 shows "-".
BOOL CTBPostColmForce::PartLacking(int nCode, BOOL) const {
  return (nCode == 2 && !m_Memb.bM1) || (nCode == 3 && !m_Memb.bM2);
}

int CTBPostColmForce::LoadResultRecord(int n) {
  UINT nMemb = 0;
  int i = 0;
  CPostCtrl* pPost = nullptr;
  if (!BeginLoad(n, nMemb, i, pPost)) return 0;
  // In tracer mode for the checker's column finding only its columns load.
  if (!m_pDoc) return 0;
  // This check runs after BeginLoad, so a column turned down here is already the current record,
  // with cleared buffers.
  if (m_pDoc->IsTracerMode() && m_pDoc->GetTableID4Checker() == 33789) {
    CCheckerCtrl* pChk = m_pDoc->GetChekCtrl();
    if (!pChk || !pChk->IsTracedMemb(nMemb)) return 0;
  }
  const UINT nLoad = m_aLoadKeys[i];
  const int vt = m_aValueTypes[i];
  if (IsLoadCombType(m_aLoadTypes[i])) {
    CPostCtrl4Dgn* pDgn = DesignCtrl();
    CClassPMemb t;
    const CString strMatl = t.ConnectToDB(m_pMDBCtrl->GetDBPost()) ? t.GetMatlType(nMemb) : CString();
    if (!pDgn) {
      // No results: nothing to read.
    } else if (strMatl == "C") {
      // With concrete design forces disabled the buffer stays as BeginLoad cleared it; a read that
      // fails sets the count to 0.
      if (pDgn->IsConcreteDesignForceEnable() && !pDgn->GetColmDesignForce(nMemb, nLoad, vt, m_Design))
        m_Design.nCount = 0;
    } else if (strMatl == "SRC") {
      if (pDgn->IsSrcDesignForceEnable() && !pDgn->GetSrcColmDesignForce(nMemb, nLoad, vt, m_Design))
        m_Design.nCount = 0;
    } else if (strMatl == "S") {
      ReadSteelColumn(pDgn, nMemb, nLoad, vt, m_Design);
    }
  } else if (pPost) {
    T_MBCL_D scratch, *p[3];
    Slots(vt, &m_Static, &scratch, p);
    pPost->GetMbcl(nMemb, p[0], p[1], p[2], 0);
  }
  ApplyBlockRows(n, TRUE);
  return 1;
}
