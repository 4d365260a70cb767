#include "tables/results/TBLoadCaseCache.h"

#include "CDBDoc.h"
#include "framework/CTBPostDS.h"

const TBLoadCaseCache::Entry& TBLoadCaseCache::Of(const CTBPostDS& ds, int i) {
  if (m_entries.size() != (size_t)ds.m_aLoadKeys.GetSize()) {
    m_entries.assign((size_t)ds.m_aLoadKeys.GetSize(), Entry());
    m_pSelectedIn = nullptr;
  }
  Entry& e = m_entries[(size_t)i];
  const UINT nType = ds.m_aLoadTypes[i], nKey = ds.m_aLoadKeys[i];
  const int nValueType = ds.m_aValueTypes[i];
  if (!e.bMade || e.nType != nType || e.nKey != nKey || e.nValueType != nValueType) {
    e.nType = nType;
    e.nKey = nKey;
    e.nValueType = nValueType;
    MakePostLoadComb(ds.m_pDoc, nType, nKey, e.comb);
    e.strName = CTBPostDS::GetLoadCaseDisplayName(e.comb, nType, nValueType);
    e.bMade = true;
    if (i == m_nSelected) m_pSelectedIn = nullptr;
  }
  return e;
}

CPostCtrl* TBLoadCaseCache::Select(const CTBPostDS& ds, int i) {
  const Entry& e = Of(ds, i);
  CPostCtrl* pPost = ds.m_pDoc ? ds.m_pDoc->GetPostCtrl() : nullptr;
  if (pPost && (pPost != m_pSelectedIn || i != m_nSelected || pPost->GetLoadCombSelections() != m_nSelectionsThen)) {
    pPost->SelectLoadComb(e.comb, 0, 0);
    m_pSelectedIn = pPost;
    m_nSelected = i;
    m_nSelectionsThen = pPost->GetLoadCombSelections();
  }
  return pPost;
}

bool TBLoadCaseCache::GetLoneRows(const CTBPostDS& ds, int i, int nQuantity, LoneRows& out) {
  // As the controller selects it (step 0) and ReadLone reads it.
  const Entry& e = Of(ds, i);
  if (e.comb.aComp.GetSize() != 1 || T_PLCOM_D::IsCombKind(e.comb.aComp[0].nKind)) return false;
  CDBDoc* pDoc = ds.m_pDoc;
  const CPostResults* res = pDoc && pDoc->GetPostCtrl() ? pDoc->GetMDBCtrl()->GetPostResults() : nullptr;
  const T_PLCOM_COMP& c = e.comb.aComp[0];
  const DBPostCase* pc = res ? res->FindStep(c.nKind, c.nKey, 0) : nullptr;
  if (!pc || pc->rows[nQuantity].HasPeaks()) return false;
  out.pRows = &pc->rows[nQuantity];
  out.dFactor = c.dFactor;
  out.bMaxMin = e.comb.bMaxMin;
  const CUnitCtrl* u = pDoc->GetUnitCtrl();
  for (int k = 0; k < CPostResults::Count(nQuantity); ++k)
    out.unit[k] = u->GetConvertFactorCurrent(CPostResults::Units(nQuantity)[k]);
  return true;
}
