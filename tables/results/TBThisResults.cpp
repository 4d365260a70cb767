#include "tables/results/TBThisResults.h"

#include <cstdio>

#include "CClassPNode.h"
#include "CClassPThnc.h"
#include "CMsgDll.h"
#include "CTBCore.h"

namespace TBThisResults {

void BuildPeakHeader(CTBCore* pCore, std::span<const TBResultColumn> cols, int nLeading, const char* pszValueTitle,
                     const char* pszTimeTitle) {
  CTBColHdr* pHdr = pCore->GetColHdr();
  const int C = (int)cols.size();
  pHdr->SetRowColCount(2, C);
  for (int c = 1; c <= nLeading; ++c) {
    pHdr->SetGroup(1, c, 2, c);
    pHdr->SetTitle(1, c, CMsgDll::LoadStr(cols[(size_t)c - 1].pszTitleKey), cols[(size_t)c - 1].nUnit);
  }
  for (int c = nLeading + 1; c + 1 < C; c += 2) {
    const TBResultColumn& v = cols[(size_t)c - 1];
    pHdr->SetGroup(1, c, 1, c + 1);
    pHdr->SetTitle(1, c, CMsgDll::LoadStr(v.pszTitleKey), 0);
    pHdr->SetTitle(2, c, CMsgDll::LoadStr(pszValueTitle ? pszValueTitle : v.pszTitleKey), v.nUnit);
    pHdr->SetTitle(2, c + 1, CMsgDll::LoadStr(pszTimeTitle), 0);
  }
  pHdr->SetTitle(1, C, CMsgDll::LoadStr(cols.back().pszTitleKey), 0);
}

void SetHeaderHeights(CTBCore* pCore, int nFirst, int nRest) {
  const int H = pCore->GetHeaderRowCount();
  if (H >= 1) pCore->SetRowHeight(1, 1, nFirst, nullptr, GX_NOREDRAW);
  if (H >= 2) pCore->SetRowHeight(2, (ROWCOL)H, nRest, nullptr, GX_NOREDRAW);
}

void AddField(CTBCore* pCore, const Field& f) {
  pCore->GetRecHdr()->AddFld(f.nRecRow, f.nCol, CMsgDll::LoadStr(f.pszTitleKey), f.nKind, f.nUnit);
}

void AddStyleColumns(CTBCore* pCore, std::span<const TBResultColumn> cols, int nFirst, int nLast) {
  for (int c = nFirst; c <= nLast && c <= (int)cols.size(); ++c)
    pCore->GetStyleCtrl()->AddCol(CMsgDll::LoadStr(cols[(size_t)c - 1].pszTitleKey), cols[(size_t)c - 1].nKind,
                                  CTBCore::GridColOf(c));
}

void FillPostNodeKeys(CMDBCtrl* pMDBCtrl, CArray<UINT>& keys) {
  keys.RemoveAll();
  CClassPNode nodes;
  if (pMDBCtrl && nodes.ConnectToDB(pMDBCtrl->GetDBPost())) nodes.GetKeyList(keys);
}

void MakeEntryComb(CDBDoc* pDoc, UINT nKey, UINT nType, T_PLCOM_D& comb) {
  if (nKey == kAverageKey) {
    comb.Initialize();
    comb.strName = CMsgDll::LoadStr("IDS_TB_TH_LCOM_NAME_AVERAGE");
  } else {
    MakePostLoadComb(pDoc, nType, nKey, comb);
  }
}

void HistoryCaseKeys(CDBDoc* pDoc, bool bNonlinear, CArray<UINT>& keys) {
  keys.RemoveAll();
  CDataBase* db = pDoc && pDoc->GetMDBCtrl() ? pDoc->GetMDBCtrl()->GetDBPost() : nullptr;
  if (!db) return;
  if (bNonlinear) {
    CClassPThnc cases;
    if (cases.ConnectToDB(db)) cases.GetKeyList(keys);
  } else {
    CClassPThlc cases;
    if (cases.ConnectToDB(db)) cases.GetKeyList(keys);
  }
}

void SetNLLoadOrder(CMDBCtrl* pMDBCtrl, CString& out, UINT nFirst, UINT nKey, UINT nType, int nValueType) {
  if (nKey == kAverageKey) {
    out = "-";
    return;
  }
  CClassPThnc cases;
  T_PTHNC_D rec;
  if (!pMDBCtrl || !cases.ConnectToDB(pMDBCtrl->GetDBPost()) || !cases.Get(nKey, rec)) return;
  TBResultColumns::SetInt(out, rec.bOneResult ? 1 : CTBPostDS::MakeResultKey((int)nFirst, (int)nType, nValueType));
}

void SetFixed(CString& out, double d) { out.Format("%f", d); }

void SetGeneral(CString& out, double d, int nDigits) { out.Format("%.*g", nDigits, d); }

}  // namespace TBThisResults
