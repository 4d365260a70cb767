#include "tables/results/nodes/CTBPostThisDispBase.h"

#include <array>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr int kNodeCol_ThisDispBase = 1, kLoadCol_ThisDispBase = 2, kFirstValueCol_ThisDispBase = 3,
              kLastValueCol_ThisDispBase = 14, kOrderCol_ThisDispBase = 15;
constexpr const char* kComponents_ThisDispBase[6] = {"IDS_TB_POSTDISP_DX", "IDS_TB_POSTDISP_DY", "IDS_TB_POSTDISP_DZ",
                                                     "IDS_TB_POSTDISP_RX", "IDS_TB_POSTDISP_RY", "IDS_TB_POSTDISP_RZ"};
constexpr const char* kTimes_ThisDispBase[6] = {"IDS_TB_THIS_DX_TIME", "IDS_TB_THIS_DY_TIME", "IDS_TB_THIS_DZ_TIME",
                                                "IDS_TB_THIS_RX_TIME", "IDS_TB_THIS_RY_TIME", "IDS_TB_THIS_RZ_TIME"};

// Node, load, a value and its time per component, the load order; the
// values carry the component units, values nDecimals places and times
// nTimeDecimals.
constexpr std::array<TBResultColumn, 15> Columns_ThisDispBase(const int* units, int nDecimals, int nTimeDecimals) {
  std::array<TBResultColumn, 15> c{};
  c[0] = {"IDS_TB_POSTDISP_Node", 1, 0, {1, 0, 0, 50}};
  c[1] = {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 100}};
  for (int k = 0; k < 6; ++k) {
    c[2 + 2 * k] = {kComponents_ThisDispBase[k], 2, units[k], {2, 2, nDecimals, 80}};
    c[3 + 2 * k] = {kTimes_ThisDispBase[k], 2, 0, {2, 2, nTimeDecimals, 80}};
  }
  c[14] = {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}};
  return c;
}

constexpr int kNoUnits_ThisDispBase[6] = {};
constexpr auto kDispColumns_ThisDispBase = Columns_ThisDispBase(T_DISP_D::unit, 6, 6);
constexpr auto kMotionColumns_ThisDispBase = Columns_ThisDispBase(kNoUnits_ThisDispBase, 3, 3);
constexpr auto kNLColumns_ThisDispBase = Columns_ThisDispBase(kNoUnits_ThisDispBase, 6, 3);

}  // namespace

void CTBPostThisDispBase::PrefInfoDisp(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kDispColumns_ThisDispBase, pItems);
}

void CTBPostThisDispBase::PrefInfoMotion(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kMotionColumns_ThisDispBase, pItems);
}

void CTBPostThisDispBase::PrefInfoNonlinear(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kNLColumns_ThisDispBase, pItems);
}

CTBPostThisDispBase::CTBPostThisDispBase(int nKind, TBThisResults::Reader<T_DISP_D> pfnReader, bool bNonlinear)
    : m_bNonlinear(bNonlinear), m_pfnReader(pfnReader) {
  m_nKind = nKind;
  m_nKeyType = 1;
}

int CTBPostThisDispBase::SetUnits(CArray<int>& units, const int (&kinds)[6]) {
  units.RemoveAll();
  for (int u : kinds) units.Add(u);
  return 6;
}

int CTBPostThisDispBase::SetAccelUnits(CArray<int>& units) {
  static constexpr int kUnits[6] = {DBU_ACCEL, DBU_ACCEL, DBU_ACCEL, DBU_ACCEL2, DBU_ACCEL2, DBU_ACCEL2};
  return SetUnits(units, kUnits);
}

int CTBPostThisDispBase::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  return 1;
}

void CTBPostThisDispBase::BuildColumnHeader() {
  CArray<int> units;
  GetComponentUnits(units);
  TBThisResults::BuildPeakHeader(m_pCore, Columns_ThisDispBase(units.GetData(), 0, 0), kLoadCol_ThisDispBase, nullptr,
                                 "IDS_TB_THIS_TIME");
}

void CTBPostThisDispBase::DeclareRecordFields() {
  CArray<int> units;
  GetComponentUnits(units);
  TBResultColumns::DeclareFields(m_pCore, Columns_ThisDispBase(units.GetData(), 0, 0), kLastValueCol_ThisDispBase);
}

void CTBPostThisDispBase::MakeRecords() { FillKeyList(m_aRecordKeys); }

void CTBPostThisDispBase::FillKeyList(CArray<UINT>& keys) {
  TBThisResults::FillPostNodeKeys(m_pMDBCtrl, keys);
}

int CTBPostThisDispBase::UserDefinedInit() {
  TBThisResults::SetHeaderHeights(m_pCore, 15, 36);
  TBResultColumns::ApplyCellStyles(m_pCore, {1, kOrderCol_ThisDispBase, kNodeCol_ThisDispBase, kLoadCol_ThisDispBase,
                                             kFirstValueCol_ThisDispBase, kLastValueCol_ThisDispBase});
  TBResultColumns::HideLoadOrderColumn(m_pCore, kOrderCol_ThisDispBase);
  m_pCore->GetSort()->AddSortInfo(kOrderCol_ThisDispBase, 1);
  m_pCore->GetSort()->AddSortInfo(kNodeCol_ThisDispBase, 1);
  return 1;
}

void CTBPostThisDispBase::ApplyTableName(const CString& strName) {
  TBResultColumns::ApplyTablePreference(m_pCore, strName);
}

int CTBPostThisDispBase::GetResultRecordCount() {
  return (int)(m_aRecordKeys.GetSize() * m_aLoadSteps.GetSize());
}

bool CTBPostThisDispBase::RecordAt(int n, UINT& nNode, int& nEntry) {
  if (n < 1 || n > GetResultRecordCount()) return false;
  const int L = (int)m_aLoadSteps.GetSize();
  nNode = m_aRecordKeys[(n - 1) / L];
  nEntry = m_aLoadSteps[(n - 1) % L].nLcIx;
  return nEntry >= 0 && nEntry < m_aLoadKeys.GetSize();
}

void CTBPostThisDispBase::GetAverageWithTime(UINT nNode, UINT nType, int nValueType, T_DISP_D& values,
                                             T_DISP_D& times) {
  TBThisResults::AverageWithTime(m_pDoc, m_pfnReader, nNode, nType, nValueType, values, times, m_bNonlinear);
}

int CTBPostThisDispBase::LoadResultRecord(int n) {
  UINT nNode = 0;
  int p = 0;
  if (!RecordAt(n, nNode, p)) return 0;
  m_nCurRec = n;
  m_Values = T_DISP_D();
  m_Times = T_DISP_D();
  const UINT K = m_aLoadKeys[p], T = m_aLoadTypes[p];
  const int V = m_aValueTypes[p];
  if (K == TBThisResults::kAverageKey) {
    GetAverageWithTime(nNode, T, V, m_Values, m_Times);
  } else if (CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr) {
    TBThisResults::SelectHistory(pPost, m_bNonlinear, K);
    TBThisResults::ReadWithTime(pPost, m_pfnReader, nNode, V, m_Values, m_Times);
  }
  return 1;
}

void CTBPostThisDispBase::GetRecordTexts(CString* pTexts) {
  UINT nNode = 0;
  int p = 0;
  if (!RecordAt(m_nCurRec, nNode, p)) return;
  const UINT K = m_aLoadKeys[p], T = m_aLoadTypes[p];
  const int V = m_aValueTypes[p];
  T_PLCOM_D comb;
  TBThisResults::MakeEntryComb(m_pDoc, K, T, comb);
  using namespace TBResultColumns;
  SetInt(pTexts[0], (int)nNode);
  pTexts[1] = GetLoadCaseDisplayName(comb, T, V);
  for (int k = 0; k < 6; ++k) {
    SetReal(pTexts[2 + 2 * k], TBThisResults::Comp(m_Values, k));
    SetReal(pTexts[3 + 2 * k], TBThisResults::Comp(m_Times, k));
  }
  SetLoadOrder(pTexts[14], K, T, V);
}

void CTBPostThisDispBase::SetLoadOrder(CString& out, UINT K, UINT T, int V) {
  TBResultColumns::SetInt(out, MakeResultKey((int)K, (int)T, V));
}
