// The result view's candidate lists for the selection dialog: load cases by
// view kind, steps and section positions by the active worksheet's index.
#include <type_traits>
#include <vector>

#include "CClassLcct.h"
#include "CClassPoas.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "DB_CDataBase.h"
#include "framework/CTBPostDS.h"
#include "framework/TB_ACTIVE_PARAM.h"
#include "views/CTBPostView.h"
#include "zyn_post.h"

namespace {

CString Text(const char* lpszKey) { return CMsgDll::LoadStr(lpszKey); }

// Appends one candidate, and to the default set with bDefault.
void Add(TB_ACTIVE_PARAM* p, const CString& strLabel, UINT nKey, UINT nType, int nValueType, int bDefault) {
  TB_ACTIVE_LOADCASE& lc = p->loadCases;
  lc.labels.Add(strLabel);
  lc.allKeys.Add(nKey);
  lc.allTypes.Add(nType);
  lc.allValueTypes.Add(nValueType);
  if (!bDefault) return;
  lc.defaultKeys.Add(nKey);
  lc.defaultTypes.Add(nType);
  lc.defaultValueTypes.Add(nValueType);
}

// One candidate per value type: the name followed by the suffix the result
// tables label the entry with (CTBPostDS::GetCaseEntrySuffix), so a table
// names a case as the dialog offered it.
void AddSuffixed(TB_ACTIVE_PARAM* p, const CString& strName, UINT nKey, UINT nType, std::initializer_list<int> valueTypes,
                 int bDefault) {
  for (int v : valueTypes) Add(p, strName + CTBPostDS::GetCaseEntrySuffix(nType, v), nKey, nType, v, bDefault);
}

// One candidate per side of a combination that has a maximum and a minimum
// (the envelope entry, 0, too where the list asks for it), labelled as the
// result tables name the side.
void AddCombSides(TB_ACTIVE_PARAM* p, const T_PLCOM_D& comb, UINT nKey, std::initializer_list<int> sides,
                  int bDefault) {
  for (int nValueType : sides)
    Add(p, CTBPostDS::GetLoadCaseDisplayName(comb, 10, nValueType), nKey, 10, nValueType, bDefault);
}

const std::initializer_list<int> kTHMaxMinAll = {1, -1, 0};
const std::initializer_list<int> kTHAllMaxMin = {0, 1, -1};

// The key of the average pseudo case of the time-history lists.
constexpr UINT kAverageKey = 10000;

// Every case of a table of named cases, in key order, with one entry per
// value type.
template <class TClass>
void AddEveryCase(CDataBase* pDB, TB_ACTIVE_PARAM* p, UINT nType, std::initializer_list<int> valueTypes, int bDefault) {
  TClass t;
  if (!t.ConnectToDB(pDB)) return;
  CArray<UINT> keys;
  CArray<std::remove_cvref_t<decltype(*t.Find(0))>> recs;
  t.GetList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i) AddSuffixed(p, recs[i].strName, keys[i], nType, valueTypes, bDefault);
}

// The type codes no static-case list offers: construction stages and the
// special load types.
bool IsSpecialStaticType(const CString& strType) {
  static const char* const kKeys[] = {
      "IDS_TB_POSTVIEW_CS",              "IDS_TB_POSTVIEW_STLD_TYPE_EP",  "IDS_TB_POSTVIEW_STLD_TYPE_WP",
      "IDS_TB_POSTVIEW_STLD_TYPE_GWU",   "IDS_TB_POSTVIEW_STLD_TYPE_GWE", "IDS_TB_POSTVIEW_STLD_TYPE_NWU",
      "IDS_TB_POSTVIEW_STLD_TYPE_NWL",   "IDS_TB_POSTVIEW_STLD_TYPE_NWE", "IDS_TB_POSTVIEW_STLD_TYPE_WDL",
      "IDS_TB_POSTVIEW_STLD_TYPE_WWL",   "IDS_TB_POSTVIEW_STLD_TYPE_NDL", "IDS_TB_POSTVIEW_STLD_TYPE_NWN"};
  for (const char* k : kKeys)
    if (strType == Text(k)) return true;
  return false;
}

// Walks a table's keys and records; f(key, record) appends.
template <class TClass, class F>
void ForEachRecord(const CArray<UINT>& keys, TClass& table, F f) {
  for (int i = 0; i < keys.GetSize(); ++i) {
    std::remove_cvref_t<decltype(*table.Find(0))> rec;
    if (!table.Get(keys[i], rec)) continue;
    f(keys[i], rec);
  }
}

// ---- The dispatcher as a table ---------------------------------------------------------

enum class B {
  Stld, StldWithoutT, PartStld, SeisWithoutES, Esst, Ptlc, Splc, SplcWithoutES, Espc, Thlc, ThlcAvg, Thld,
  Thnc, ThncOnce, ThncAvg, Polc, MinMaxPolc, Smlc, LcomWithoutInbang, ESCombined, REKCombinedWithoutES, StTIC
};
struct Call {
  B builder;
  int bDefault = 0;
  const char* lpszType = nullptr;  // the type code of the static-case builders
  int nExtra = 0;                  // includeKind2 or skipSingle
};
struct Row {
  std::initializer_list<int> kinds;
  int bUseDefault;
  const char* lpszCaption;  // set after the builders ran (PSOV: before)
  std::initializer_list<Call> calls;
};

const char* const kPSOVCaption = "IDS_TB_RESULTVIEW_PSOV_Load_Cases";

const std::initializer_list<Call> kGeneralCalls = {{B::Stld},  {B::Esst}, {B::Splc, 0, nullptr, 1}, {B::Ptlc},
                                                   {B::Espc}, {B::Smlc}, {B::LcomWithoutInbang}};

const Row kRows[] = {
    {{15}, 1, nullptr,
     {{B::PartStld, 0, "W"}, {B::Splc, 1, nullptr, 0}, {B::PartStld, 1, "E"}, {B::REKCombinedWithoutES, 1}}},
    {{26}, 1, nullptr, {{B::PartStld, 0, "W"}, {B::ESCombined, 1}, {B::SplcWithoutES, 0}, {B::SeisWithoutES, 0}}},
    {{19, 27, 34, 36, 37}, 1, nullptr, {{B::PartStld, 1, "E"}, {B::Splc, 1, nullptr, 0}}},
    {{29, 30}, 1, nullptr, {{B::PartStld, 1, "W"}, {B::PartStld, 1, "E"}, {B::Splc, 1, nullptr, 0}}},
    {{31}, 1, nullptr, {{B::Splc, 1, nullptr, 0}}},
    {{33}, 0, nullptr, {{B::StTIC}}},
    {{41}, 0, nullptr, {{B::Stld}, {B::Splc, 0, nullptr, 0}, {B::LcomWithoutInbang}}},
    {{13, 14, 28, 35, 40, 42, 43}, 0, nullptr,
     {{B::Stld}, {B::Esst}, {B::Splc, 0, nullptr, 0}, {B::Espc}, {B::LcomWithoutInbang}}},
    {{47}, 0, "IDS_TB_RESULTVIEW_Static_Load_Cases",
     {{B::PartStld, 0, "D"}, {B::PartStld, 0, "L"}, {B::PartStld, 0, "W"}, {B::PartStld, 0, "E"}}},
    {{7, 8, 9, 11, 12}, 0, nullptr,
     {{B::Stld}, {B::Esst}, {B::Splc, 0, nullptr, 1}, {B::Ptlc}, {B::Espc}, {B::Smlc}}},
    {{49, 55}, 0, nullptr,
     {{B::StldWithoutT, 0, "T"}, {B::Esst}, {B::Splc, 0, nullptr, 1}, {B::Ptlc}, {B::Espc}, {B::Smlc},
      {B::PartStld, 0, "T"}, {B::LcomWithoutInbang}}},
    {{16}, 0, "IDS_TB_RESULTVIEW_TimeHistory_Load_Cases", {{B::Thlc}}},
    {{20}, 0, "IDS_TB_RESULTVIEW_TimeHistory_Load_Cases", {{B::Thld}}},
    {{21}, 0, "IDS_TB_RESULTVIEW_TimeHistory_Load_Datas", {{B::Thld}}},
    {{17}, 0, "IDS_TB_RESULTVIEW_THNL_Load_Cases", {{B::Thnc, 0, nullptr, 0}}},
    {{22}, 0, "IDS_TB_RESULTVIEW_THNL_Load_Datas", {{B::Thnc, 0, nullptr, 1}}},
    {{56, 57}, 0, nullptr, {{B::ThlcAvg}}},
    {{58}, 1, nullptr, {{B::Thlc, 1}}},
    {{62, 63}, 1, nullptr, {{B::ThlcAvg, 1}}},
    {{59, 60}, 0, nullptr, {{B::ThncAvg, 0, nullptr, 0}}},
    {{61, 84, 85, 86, 87, 88, 89, 90, 91}, 1, nullptr, {{B::Thnc, 1, nullptr, 0}}},
    // A hinge's yield times are one list whatever the side: each history once.
    {{83}, 1, nullptr, {{B::ThncOnce, 1}}},
    {{64, 65}, 1, nullptr, {{B::ThncAvg, 1, nullptr, 0}}},
    {{66, 67}, 0, kPSOVCaption, {{B::Polc, 0}}},
    {{73, 74, 75, 76, 77, 78, 79, 80, 81, 82}, 0, kPSOVCaption, {{B::Polc, 1}}},
    {{68, 69, 71, 72}, 0, nullptr, {{B::Polc, 1}}},
    {{70}, 0, nullptr, {{B::MinMaxPolc, 1}}},
};

const Row* RowOf(int nKind) {
  for (const Row& r : kRows)
    for (int k : r.kinds)
      if (k == nKind) return &r;
  return nullptr;
}

}  // namespace

CDataBase* CTBPostView::GetDB() {
  CDBDoc* pDoc = CDBDoc::GetDocPoint();
  if (!pDoc) return nullptr;
  if (m_eViewKind >= 44 && m_eViewKind <= 47 && !pDoc->IsPostMode()) return pDoc->GetMDBCtrl()->GetSubDB();
  return pDoc->GetMDBCtrl()->GetDBPost();
}

// ---- Builders ----------------------------------------------------------------------------

#define TB_CONNECT(cls, var) \
  cls var;                   \
  if (!var.ConnectToDB(GetDB())) return

void CTBPostView::GetAllStld(CDBDoc* pDoc, int nQuery, TB_ACTIVE_PARAM* p, int bDefault) {
  GetAllStldWithoutSType(pDoc, nQuery, p, CString(), bDefault);
}

void CTBPostView::GetAllStldWithoutSType(CDBDoc*, int, TB_ACTIVE_PARAM* p, CString strType, int bDefault) {
  TB_CONNECT(CClassPStld, t);
  CArray<UINT> keys;
  t.GetKeyList(keys, 1);
  ForEachRecord(keys, t, [&](UINT k, const T_PSTLD_D& r) {
    if (IsSpecialStaticType(r.strType) || (!strType.IsEmpty() && r.strType == strType)) return;
    Add(p, t.GetDisplayName(k), k, 1, 2, bDefault);
  });
}

void CTBPostView::GetPartStld(CDBDoc*, int, TB_ACTIVE_PARAM* p, CString strType, int bDefault) {
  TB_CONNECT(CClassPStld, t);
  CArray<UINT> keys;
  t.GetKeyList(keys, 1);
  const CString strCS = Text("IDS_TB_POSTVIEW_CS");
  ForEachRecord(keys, t, [&](UINT k, const T_PSTLD_D& r) {
    if (r.strType == strType && r.strType != strCS) Add(p, t.GetDisplayName(k), k, 1, 2, bDefault);
  });
}

void CTBPostView::GetAllSeisWithoutES(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  TB_CONNECT(CClassPStld, t);
  TB_CONNECT(CClassPEsst, esst);
  CArray<UINT> keys;
  t.GetKeyList(keys, 0);
  ForEachRecord(keys, t, [&](UINT k, const T_PSTLD_D& r) {
    if (r.strType == "E" && !esst.Exist(k)) Add(p, t.GetDisplayName(k), k, 1, 2, bDefault);
  });
}

void CTBPostView::GetAllEsst(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  TB_CONNECT(CClassPEsst, t);
  CArray<UINT> keys;
  t.GetKeyList(keys);
  ForEachRecord(keys, t, [&](UINT k, const T_PESST_D& r) { Add(p, r.strName + "(ELS)", k, 26, 2, bDefault); });
}

void CTBPostView::GetAllPtlc(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  AddEveryCase<CClassPPtlc>(GetDB(), p, 18, {0, 1, -1}, bDefault);
}

void CTBPostView::GetAllSplc(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault, int bIncludeKind2) {
  TB_CONNECT(CClassPSplc, t);
  CArray<UINT> keys;
  t.GetKeyListWithoutPerformCase(keys);
  ForEachRecord(keys, t, [&](UINT k, const T_PSPLC_D& r) {
    if (r.nKind == 2 && !bIncludeKind2) return;
    Add(p, t.GetDisplayName(k), k, 4, 2, bDefault);
  });
}

void CTBPostView::GetAllSplcWithoutES(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  TB_CONNECT(CClassPSplc, t);
  TB_CONNECT(CClassPEspc, espc);
  CArray<UINT> keys;
  t.GetKeyListWithoutPerformCase(keys);
  ForEachRecord(keys, t, [&](UINT k, const T_PSPLC_D& r) {
    if (r.nKind != 2 && !espc.Exist(k)) Add(p, t.GetDisplayName(k), k, 4, 2, bDefault);
  });
}

void CTBPostView::GetAllEspc(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  TB_CONNECT(CClassPEspc, t);
  CArray<UINT> keys;
  t.GetKeyListWithoutPerformCase(keys);
  ForEachRecord(keys, t, [&](UINT k, const T_PESPC_D&) { Add(p, t.GetDisplayName(k), k, 16, 2, bDefault); });
}

void CTBPostView::GetAllThlc(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  AddEveryCase<CClassPThlc>(GetDB(), p, 5, kTHMaxMinAll, bDefault);
}

void CTBPostView::GetAllThlcWithAvg(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault) {
  GetAllThlc(pDoc, p, bDefault);
  AddSuffixed(p, Text("IDS_TB_TH_LCOM_NAME_AVERAGE"), kAverageKey, 5, kTHMaxMinAll, bDefault);
}

void CTBPostView::GetAllThld(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  AddEveryCase<CClassPThld>(GetDB(), p, 5, kTHAllMaxMin, bDefault);
}

void CTBPostView::GetSingleThldMax(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  AddEveryCase<CClassPThld>(GetDB(), p, 5, {1}, bDefault);
}

void CTBPostView::GetAllThnc(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault, int bSkipSingle) {
  TB_CONNECT(CClassPThnc, t);
  CArray<UINT> keys;
  CArray<T_PTHNC_D> recs;
  t.GetList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i) {
    if (!recs[i].bOneResult)
      AddSuffixed(p, recs[i].strName, keys[i], 29, kTHMaxMinAll, bDefault);
    else if (!bSkipSingle)
      Add(p, recs[i].strName, keys[i], 29, 0, bDefault);
  }
}

void CTBPostView::GetEveryThncOnce(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  TB_CONNECT(CClassPThnc, t);
  CArray<UINT> keys;
  CArray<T_PTHNC_D> recs;
  t.GetList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i) Add(p, recs[i].strName, keys[i], 29, 0, bDefault);
}

void CTBPostView::GetAllThncWithAvg(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault, int bSkipSingle) {
  GetAllThnc(pDoc, p, bDefault, bSkipSingle);
  AddSuffixed(p, Text("IDS_TB_TH_LCOM_NAME_AVERAGE"), kAverageKey, 29, kTHMaxMinAll, bDefault);
}

void CTBPostView::GetAllThnl(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  AddEveryCase<CClassPThnl>(GetDB(), p, 28, kTHMaxMinAll, bDefault);
}

void CTBPostView::GetSingleThnlMax(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  AddEveryCase<CClassPThnl>(GetDB(), p, 28, {1}, bDefault);
}

void CTBPostView::GetAllPolc(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  p->loadCases.useDefault = bDefault;
  TB_CONNECT(CClassPPolc, t);
  CArray<UINT> keys;
  CArray<T_PPOLC_D> recs;
  t.GetList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i) Add(p, recs[i].strName, keys[i], 17, 0, bDefault && recs[i].nSetting == 0);
}

void CTBPostView::GetMinMaxAllPolc(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  AddEveryCase<CClassPPolc>(GetDB(), p, 17, {0, 1, -1}, bDefault);
}

void CTBPostView::GetAllSmlc(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  AddEveryCase<CClassPSmlc>(GetDB(), p, 9, {0, 1, -1}, bDefault);
}

void CTBPostView::AppendLcom(TB_ACTIVE_PARAM* p, int bDefault, BOOL bSkipKind2) {
  CDBDoc* pDoc = CDBDoc::GetDocPoint();
  if (!pDoc) return;
  // The combinations are offered only while the control record's switch is on.
  T_LCCT_D lcct;
  CClassLcct control;
  if (!control.ConnectToDB(pDoc->GetMDBCtrl()->GetModelDB()) || !control.Get(CClassLcct::RECORD_KEY, lcct))
    lcct.Initialize();
  if (!lcct.bCombSwitch) return;
  TB_CONNECT(CClassPLcom, t);
  CArray<UINT> keys;
  t.GetKeyList(keys);
  ForEachRecord(keys, t, [&](UINT k, const T_PLCOM_D& r) {
    if (!r.bActive || (bSkipKind2 && r.nKind == 2)) return;
    if (t.HasMaxMinSides(k))
      AddCombSides(p, r, k, {1, -1}, bDefault);
    else
      Add(p, r.strName, k, 10, 2, bDefault);
  });
}

void CTBPostView::GetAllLcomWithoutInbang(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) { AppendLcom(p, bDefault, TRUE); }

void CTBPostView::GetAllLcom(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) { AppendLcom(p, bDefault, FALSE); }

void CTBPostView::GetPartLcom(CDBDoc*, TB_ACTIVE_PARAM* p, CArray<int>& types, int bDefault) {
  TB_CONNECT(CClassPLcom, t);
  CArray<UINT> keys;
  t.GetKeyList(keys);
  ForEachRecord(keys, t, [&](UINT k, const T_PLCOM_D& r) {
    bool bTyped = false;
    for (int i = 0; i < types.GetSize(); ++i) bTyped = bTyped || types[i] == r.nType;
    if (!r.bActive || !bTyped) return;
    if (t.HasMaxMinSides(k))
      AddCombSides(p, r, k, {0, 1, -1}, bDefault);
    else
      Add(p, r.strName, k, 10, 2, bDefault);
  });
}

void CTBPostView::GetESCombinedLcom(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  TB_CONNECT(CClassPEclc, t);
  CArray<UINT> keys;
  t.GetKeyListWithoutPerformCase(keys);
  for (int i = 0; i < keys.GetSize(); ++i) {
    T_PLCOM_D comb;
    t.MakeLoadComb(keys[i], comb);
    Add(p, comb.strName, keys[i], 30, 2, bDefault);
  }
}

void CTBPostView::GetREKCombinedLcom(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  TB_CONNECT(CClassPLcom, t);
  CArray<UINT> keys;
  CArray<T_PLCOM_D> recs;
  t.GetREKCombinedList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i) Add(p, recs[i].strName, keys[i], 10, 2, bDefault);
}

void CTBPostView::GetREKCombinedLcomWithoutES(CDBDoc*, TB_ACTIVE_PARAM* p, int bDefault) {
  TB_CONNECT(CClassPLcom, t);
  CArray<UINT> keys;
  CArray<T_PLCOM_D> recs;
  t.GetREKCombinedList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i)
    if (!IsExistES(keys[i])) Add(p, recs[i].strName, keys[i], 10, 2, bDefault);
}

void CTBPostView::GetLoadcase4StTIC(CDBDoc* pDoc, int, TB_ACTIVE_PARAM* p) {
  p->loadCases.useDefault = 1;
  GetAllSplcWithoutES(pDoc, p, 1);
  GetAllSeisWithoutES(pDoc, p, 1);
  GetESCombinedLcom(pDoc, p, 1);
  GetREKCombinedLcom(pDoc, p, 1);
}

#undef TB_CONNECT

// ---- Combinations --------------------------------------------------------------------------

int CTBPostView::IsExistES(UINT nKey) {
  std::set<UINT> visited;
  return IsExistES(nKey, visited);
}

int CTBPostView::IsExistES(UINT nKey, std::set<UINT>& visited) {
  // A combination met again on the way adds nothing: without this a
  // combination containing itself would recurse without end.
  if (!visited.insert(nKey).second) return 0;
  CClassPLcom t;
  T_PLCOM_D comb;
  if (!t.ConnectToDB(GetDB()) || !t.Get(nKey, comb)) return 0;
  for (int i = 0; i < comb.aComp.GetSize(); ++i) {
    const T_PLCOM_COMP& c = comb.aComp[i];
    if ((c.nKind == 7 || c.nKind == 8) && IsExistES(c.nKey, visited)) return 1;
    if (c.nKind == 14 || c.nKind == 20) return 1;
  }
  return 0;
}

void CTBPostView::SetActiveCheck(CTBPostDS* pDS, CArray<UINT>& keys, CArray<UINT>& types, CArray<int>& valueTypes,
                                 CWordArray& checks) {
  CArray<UINT> chosenKeys, chosenTypes;
  CArray<int> chosenValueTypes;
  if (pDS) pDS->GetLoadCaseSelection(chosenKeys, chosenTypes, chosenValueTypes);
  for (int i = 0; i < keys.GetSize(); ++i) {
    WORD w = 0;
    for (int j = 0; j < chosenKeys.GetSize() && !w; ++j)
      w = chosenKeys[j] == keys[i] && i < types.GetSize() && chosenTypes[j] == types[i] && i < valueTypes.GetSize() &&
          chosenValueTypes[j] == valueTypes[i];
    checks.Add(w);
  }
}

// ---- The three groups ------------------------------------------------------------------------

void CTBPostView::GetAllLoadcaseForActiveNew(TB_ACTIVE_PARAM* p) {
  if (m_eViewKind == TB_KIND_NONE || !p) return;
  CDBDoc* pDoc = CDBDoc::GetDocPoint();
  int nKind = m_eViewKind;
  if (nKind == 44) {
    // The story-query view lists the static cases on its load worksheets.
    const int nIndex = GetActiveIndex();
    if (nIndex == 61 || nIndex == 64 || nIndex == 65 || nIndex == 66) nKind = 47;
  }
  static const Row kGeneral = {{}, 0, nullptr, kGeneralCalls};
  const Row* pRow = RowOf(nKind);
  if (!pRow) pRow = &kGeneral;
  if (pRow->bUseDefault) p->loadCases.useDefault = 1;
  const bool bCaptionFirst = pRow->lpszCaption == kPSOVCaption;
  if (pRow->lpszCaption && bCaptionFirst) p->loadCases.caption = Text(pRow->lpszCaption);
  const int q = IsQueryTable();
  for (const Call& c : pRow->calls) {
    const int d = c.bDefault;
    switch (c.builder) {
      case B::Stld: GetAllStld(pDoc, q, p, d); break;
      case B::StldWithoutT: GetAllStldWithoutSType(pDoc, q, p, c.lpszType, d); break;
      case B::PartStld: GetPartStld(pDoc, q, p, c.lpszType, d); break;
      case B::SeisWithoutES: GetAllSeisWithoutES(pDoc, p, d); break;
      case B::Esst: GetAllEsst(pDoc, p, d); break;
      case B::Ptlc: GetAllPtlc(pDoc, p, d); break;
      case B::Splc: GetAllSplc(pDoc, p, d, c.nExtra); break;
      case B::SplcWithoutES: GetAllSplcWithoutES(pDoc, p, d); break;
      case B::Espc: GetAllEspc(pDoc, p, d); break;
      case B::Thlc: GetAllThlc(pDoc, p, d); break;
      case B::ThlcAvg: GetAllThlcWithAvg(pDoc, p, d); break;
      case B::Thld: GetAllThld(pDoc, p, d); break;
      case B::Thnc: GetAllThnc(pDoc, p, d, c.nExtra); break;
      case B::ThncOnce: GetEveryThncOnce(pDoc, p, d); break;
      case B::ThncAvg: GetAllThncWithAvg(pDoc, p, d, c.nExtra); break;
      case B::Polc: GetAllPolc(pDoc, p, d); break;
      case B::MinMaxPolc: GetMinMaxAllPolc(pDoc, p, d); break;
      case B::Smlc: GetAllSmlc(pDoc, p, d); break;
      case B::LcomWithoutInbang: GetAllLcomWithoutInbang(pDoc, p, d); break;
      case B::ESCombined: GetESCombinedLcom(pDoc, p, d); break;
      case B::REKCombinedWithoutES: GetREKCombinedLcomWithoutES(pDoc, p, d); break;
      case B::StTIC: GetLoadcase4StTIC(pDoc, q, p); break;
    }
  }
  if (pRow->lpszCaption && !bCaptionFirst) p->loadCases.caption = Text(pRow->lpszCaption);
}

CString CTBPostView::GetStepNameByStepNo(CDBDoc* pDoc, int nStep, int nLoadType, int nMode) {
  if (nLoadType != 17) return CString();
  CPostCtrl* pCtrl = pDoc ? pDoc->GetPostCtrl() : nullptr;
  return CClassPoas::GetStepName(pCtrl ? pCtrl->GetMaxStep_PO() : 0, nStep, nMode, 1);
}

void CTBPostView::GetAllStepForActiveNew(TB_ACTIVE_PARAM* p) {
  if (!p) return;
  const int nIndex = GetActiveIndex();
  enum { OTHER, MODE, PO_STORY, PO_RESULT, HINGE } eClass = OTHER;
  int nStepMode = 0;
  if (nIndex == 17 || nIndex == 36) {
    eClass = MODE;
  } else if (nIndex == 24 || nIndex == 35) {
    eClass = PO_STORY;
    p->steps.lastCount = 0;
  } else if ((nIndex >= 94 && nIndex <= 100) || (nIndex >= 107 && nIndex <= 134)) {
    eClass = PO_RESULT;
    p->steps.defaultMode = 4;
    p->steps.lastCount = 3;
    nStepMode = 2;
  } else if (nIndex == 102 || nIndex == 103) {
    eClass = HINGE;
    p->steps.defaultMode = 3;
    p->steps.lastOnly = 1;
  }
  CDBDoc* pDoc = CDBDoc::GetDocPoint();
  if (!pDoc || !pDoc->IsPostMode()) {
    p->showSteps = 0;
    return;
  }
  if (eClass == MODE) {
    CClassPEigv eigv;
    const int n = eigv.ConnectToDB(pDoc->GetMDBCtrl()->GetDBPost()) ? eigv.GetNumEigv() : 0;
    p->steps.defaultMode = 1;
    p->steps.caption = Text("IDS_TB_POSTVIEW_Eigenvalue_Mode");
    const CString strMode = Text("IDS_TB_POSTVIEW_Mode");
    for (int i = 1; i <= n; ++i) {
      CString s;
      s.Format("%s %d", strMode.str().c_str(), i);
      p->steps.labels.Add(s);
      p->steps.all.Add(i);
    }
    return;
  }
  CPostCtrl* pCtrl = pDoc->GetPostCtrl();
  if (eClass == OTHER || !pCtrl || !pCtrl->m_nPOStepSwitch) return;
  T_POAS_D poas;
  CClassPoas poasTable;
  if (!poasTable.ConnectToDB(pDoc->GetMDBCtrl()->GetModelDB()) || !poasTable.Get(CClassPoas::RECORD_KEY, poas))
    poas.Initialize();
  const int nAS = poas.aBase.GetSize();
  // The steps the results hold, never every number up to the last: a step
  // no case holds shows nothing. The envelope codes follow the last step
  // (the results' step numbers are bounded, DBSteps.h, so they stay ints).
  auto add = [&](int nStep) {
    p->steps.labels.Add(GetStepNameByStepNo(pDoc, nStep, 17, nStepMode));
    p->steps.all.Add(nStep);
  };
  for (int s : pCtrl->GetStepList_PO()) add(s);
  const int M = pCtrl->GetMaxStep_PO();
  const int m = M + (nStepMode == 2 ? 3 : 0);
  for (int s = M + 1; s <= m; ++s) add(s);
  if (eClass != PO_STORY || nAS == 0) return;
  CArray<T_POAS_BASE> extra;
  CArray<CString> names;
  pCtrl->GetCaseStep_AS(extra, names);
  for (int j = 0; j < names.GetSize(); ++j) {
    p->steps.labels.Add(names[j]);
    p->steps.all.Add(m + j + 1);
  }
}

namespace {
struct Part {
  const char* lpszKey;
  int nCode;
};
std::vector<Part> Join(std::vector<Part> a, const std::vector<Part>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
struct PartGroup {
  std::vector<int> indexes;
  std::vector<Part> parts;
};
const std::vector<PartGroup>& PartGroups() {
  static const std::vector<Part> kEighths = {
      {"IDS_TB_POSTVIEW_Part___i", 0},  {"IDS_TB_POSTVIEW_Part_1_8", 2}, {"IDS_TB_POSTVIEW_Part_2_8", 4},
      {"IDS_TB_POSTVIEW_Part_3_8", 6},  {"IDS_TB_POSTVIEW_Part_4_8", 8}, {"IDS_TB_POSTVIEW_Part_5_8", 10},
      {"IDS_TB_POSTVIEW_Part_6_8", 12}, {"IDS_TB_POSTVIEW_Part_7_8", 14}, {"IDS_TB_POSTVIEW_Part___j", 16}};
  static const std::vector<Part> kColumn = {
      {"IDS_TB_POSTVIEW_Top", 1}, {"IDS_TB_POSTVIEW_M_2", 3}, {"IDS_TB_POSTVIEW_M_1", 2}, {"IDS_TB_POSTVIEW_Bottom", 0}};
  static const std::vector<Part> kEnds = {{"IDS_TB_POSTVIEW_Part___i", 0}, {"IDS_TB_POSTVIEW_Part___j", 1}};
  static const std::vector<PartGroup> kGroups = {
      {{67, 70}, Join(kEighths, {{"IDS_TB_RESULTVIEW_V1", 18}, {"IDS_TB_RESULTVIEW_V2", 20}})},
      {{68, 71}, Join(kColumn, {{"IDS_TB_RESULTVIEW_V1", 4}, {"IDS_TB_RESULTVIEW_V2", 5}})},
      {{69}, Join(kEnds, {{"IDS_TB_RESULTVIEW_V1", 2}, {"IDS_TB_RESULTVIEW_V2", 3}})},
      {{72, 75, 78, 81, 94, 97}, kEighths},
      {{73, 76, 79, 82, 95, 98}, kColumn},
      {{74, 80, 96}, kEnds},
      {{181}, {{"IDS_TB_POSTVIEW_Part___i", 0}, {"IDS_TB_POSTVIEW_Part_2_4", 4}, {"IDS_TB_POSTVIEW_Part___j", 7}}},
      {{182, 183}, {{"IDS_TB_POSTDISP_Bot", 0}, {"IDS_TB_POSTDISP_Top", 7}}},
      // Every other index: quarters.
      {{},
       {{"IDS_TB_POSTVIEW_Part___i", 0},
        {"IDS_TB_POSTVIEW_Part_1_4", 2},
        {"IDS_TB_POSTVIEW_Part_2_4", 4},
        {"IDS_TB_POSTVIEW_Part_3_4", 6},
        {"IDS_TB_POSTVIEW_Part___j", 7}}},
  };
  return kGroups;
}
}  // namespace

void CTBPostView::GetAllPartForActiveNew(TB_ACTIVE_PARAM* p) {
  if (!p) return;
  const int nIndex = GetActiveIndex();
  const std::vector<PartGroup>& groups = PartGroups();
  const PartGroup* pGroup = &groups.back();
  for (const PartGroup& g : groups)
    for (int i : g.indexes)
      if (i == nIndex) pGroup = &g;
  for (const Part& part : pGroup->parts) {
    p->parts.labels.Add(Text(part.lpszKey));
    p->parts.all.Add(part.nCode);
  }
}
