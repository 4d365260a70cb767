// The design-result readers of CPostCtrl4Dgn: rows of the results'
// "design" block (CPostDesign) by member key, in the current units.
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostCtrl4Dgn.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CUnitCtrl.h"

const DBDesignRow* CPostCtrl4Dgn::DesignRow(int nKind, UINT nMemb) const {
  CMDBCtrl* mdb = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  const CPostResults* res = mdb ? mdb->GetPostResults() : nullptr;
  if (!res) return nullptr;
  return nKind < 0 ? res->Design().FindAny(nMemb) : res->Design().Find(nKind, nMemb);
}

const DBDesignRow* CPostCtrl4Dgn::ReadRow(const char* reader, int nKind, UINT nMemb) {
  const bool bFail = m_pOwner && m_pOwner->Consume(reader);
  const DBDesignRow* row = bFail ? nullptr : DesignRow(nKind, nMemb);
  if (m_pOwner) m_pOwner->Log(reader, nMemb, 1, row ? 1 : 0);
  return row;
}

void CPostCtrl4Dgn::RowValues(const DBDesignRow& row, int nKind, double* out) const {
  const CUnitCtrl* u = m_pDoc->GetUnitCtrl();
  for (int k = 0; k < 2 * CPostDesign::Pairs(nKind); ++k)
    out[k] = row.dCheck[k] / u->GetConvertFactorCurrent(CPostDesign::CheckUnit(nKind, k));
}

int CPostCtrl4Dgn::ReadBeamKind(const char* reader, int nKind, UINT nMemb, T_RBEM_ELSE& rec) {
  rec.Initialize();
  const DBDesignRow* row = ReadRow(reader, nKind, nMemb);
  if (row) RowValues(*row, nKind, rec.Values());
  return row ? 1 : 0;
}

int CPostCtrl4Dgn::GetMaxBeamElseFactors(UINT nMemb, T_RBEM_ELSE& rec, int) {
  return ReadBeamKind("GetMaxBeamElseFactors", CPostDesign::BEAM, nMemb, rec);
}

int CPostCtrl4Dgn::GetMaxWBemElseFactors(UINT nMemb, T_RBEM_ELSE& rec) {
  return ReadBeamKind("GetMaxWBemElseFactors", CPostDesign::WBEAM, nMemb, rec);
}

int CPostCtrl4Dgn::IsOK(UINT nMemb, int* pFlags) {
  const bool bFail = m_pOwner && m_pOwner->Consume("IsOK");
  const DBDesignRow* row = bFail ? nullptr : DesignRow(-1, nMemb);
  const DBDesignSteelRow* steel = bFail || row || !SteelRows() ? nullptr : SteelRows()->Find(nMemb);
  const DBDesignSrcRow* src = bFail || row || steel || !SrcRows() ? nullptr : SrcRows()->Find(nMemb);
  const int* pRowFlags = row ? row->nFlag : steel ? steel->nFlag : src ? src->nFlag : nullptr;
  int nResult = 0;
  if (pRowFlags) {
    nResult = 1;
    for (int k = 0; k < DBDesignRow::kValues; ++k)
      if (!pRowFlags[k]) {
        if (pFlags) pFlags[k] = 0;
        nResult = 0;
      }
  }
  if (m_pOwner) m_pOwner->Log("IsOK", nMemb, 0, nResult);
  return nResult;
}
