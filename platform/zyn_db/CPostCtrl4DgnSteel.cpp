// The steel design-result readers of CPostCtrl4Dgn: the "steel" and
// "steelJoint" rows of the results' "design" block (CPostDesignSteel), in
// the current units.
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostCtrl4Dgn.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CUnitCtrl.h"

const CPostDesignSteel* CPostCtrl4Dgn::SteelRows() const {
  CMDBCtrl* mdb = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  const CPostResults* res = mdb ? mdb->GetPostResults() : nullptr;
  return res ? &res->Design().Steel() : nullptr;
}

int CPostCtrl4Dgn::ReadSteelDesignResult(UINT nMemb, T_RSTL_D& rec, int) {
  rec.Initialize();
  const char* reader = "ReadSteelDesignResult";
  const bool bFail = m_pOwner && m_pOwner->Consume(reader);
  const DBDesignSteelRow* row = bFail || !SteelRows() ? nullptr : SteelRows()->Find(nMemb);
  if (row) {
    const CUnitCtrl* u = m_pDoc->GetUnitCtrl();
    DBDesignSteelRow shown = *row;
    for (int k = 0; k < DBDesignSteelRow::kValues; ++k)
      shown.dCheck[k] /= u->GetConvertFactorCurrent(CPostDesignSteel::CheckUnit(k));
    rec.nMemb = nMemb;
    shown.ToBlock(rec.Else);
  }
  const bool bDefl = !bFail && FillSteelDeflection(nMemb, rec);
  if (m_pOwner) m_pOwner->Log(reader, nMemb, 1, row || bDefl ? 1 : 0);
  return row || bDefl ? 1 : 0;
}

int CPostCtrl4Dgn::GetStlNodeElseFactors(UINT nNode, UINT& nMemb, CString& text, double& d, int* pFlags,
                                         double* pValues) {
  const char* reader = "GetStlNodeElseFactors";
  const bool bFail = m_pOwner && m_pOwner->Consume(reader);
  const DBDesignJointRow* row = bFail || !SteelRows() ? nullptr : SteelRows()->FindJoint(nNode);
  if (row) {
    const CUnitCtrl* u = m_pDoc->GetUnitCtrl();
    nMemb = row->nMemb;
    text = CString();
    d = 0;
    for (int k = 0; k < DBDesignJointRow::kValues; ++k) {
      if (pFlags) pFlags[k] = row->nFlag[k];
      if (pValues) pValues[k] = row->dValue[k] / u->GetConvertFactorCurrent(CPostDesignSteel::JointUnit(k));
    }
  }
  if (m_pOwner) m_pOwner->Log(reader, nNode, 1, row ? 1 : 0);
  return row ? 1 : 0;
}
