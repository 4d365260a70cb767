/*
 * Loads brace forces and decides what a brace row may show, while the base class goes through the
 * parts and writes the texts. A load starts with BeginLoad, fills the design buffer for
 * combinations or the static buffer for other cases, and ends with ApplyBlockRows. ValueShown and
 * StaticTypeText judge by the member record that BeginLoad put in m_Memb.
 */
#include "tables/results/member_forces/CTBPostBraceForce.h"

#include "CClassPMemb.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CPostCtrl4Dgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostBraceForce, s_reg_BraceForce, CTBPostColmFormBase::ColmForcePrefItems);
static CTBPostIndexRegistration s_index_BraceForce({69}, [](int) -> CTBPostDS* { return new CTBPostBraceForce; });

CTBPostBraceForce::CTBPostBraceForce() : CTBPostColmFormT(BraceLayout()) { m_aMembTypes.Add(206); }

CString CTBPostBraceForce::GetRegisteredName() const { return s_reg_BraceForce.GetTableName(); }

// Codes 2 and 3 are V1 and V2 here, not middle sections as for columns, so indexes 1 and 2 of the
// design record are passed over.
int CTBPostBraceForce::GetDesignForceIndex(UINT nCode) const {
  static constexpr int kIndex[4] = {0, 3, 4, 5};
  return nCode < 4 ? kIndex[nCode] : 0;
}

// Column 0 is N. A brace flagged as both bending and tension only is limited to N, and
// StaticTypeText gives it "-".
BOOL CTBPostBraceForce::ValueShown(int c) const {
  return c == 0 || (m_Memb.bBending && !m_Memb.bTensionOnly);
}

CString CTBPostBraceForce::StaticTypeText() const {
  if (m_Memb.bBending && m_Memb.bTensionOnly) return "-";
  if (m_Memb.bBending) return CMsgDll::LoadStr("IDS_TB_POSTDISP_BENDING");
  return CMsgDll::LoadStr(m_Memb.bTensionOnly ? "IDS_TB_POSTDISP_TENSONLY" : "IDS_TB_POSTDISP_GENERAL");
}

int CTBPostBraceForce::LoadResultRecord(int n) {
  UINT nMemb = 0;
  int i = 0;
  CPostCtrl* pPost = nullptr;
  if (!BeginLoad(n, nMemb, i, pPost)) return 0;
  const UINT nLoad = m_aLoadKeys[i];
  const int vt = m_aValueTypes[i];
  if (IsLoadCombType(m_aLoadTypes[i])) {
    CPostCtrl4Dgn* pDgn = DesignCtrl();
    CClassPMemb t;
    const CString strMatl = t.ConnectToDB(m_pMDBCtrl->GetDBPost()) ? t.GetMatlType(nMemb) : CString();
    if (strMatl == "C") {
      if (pDgn && pDgn->IsConcreteDesignResultEnableBrace() && !pDgn->GetBrceDesignForce(nMemb, nLoad, vt, m_Design))
        m_Design.nCount = 0;
    } else if (strMatl == "S") {
      ReadSteelColumn(pDgn, nMemb, nLoad, vt, m_Design);
    } else {
      m_Design.nCount = 0;  // SRC and any other material: no design forces
    }
  } else if (pPost) {
    T_MBBR_D scratch, *p[3];
    Slots(vt, &m_Static, &scratch, p);
    pPost->GetMbbr(nMemb, p[0], p[1], p[2], 0);
  }
  ApplyBlockRows(n, TRUE);
  return 1;
}
