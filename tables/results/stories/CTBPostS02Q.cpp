#include "tables/results/stories/CTBPostS02Q.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "CClassMctl.h"
#include "CMsgDll.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

// Fields 5 to 7 take their titles from the model's control settings
// (RuleTitles_S02Q); the preference items keep these.
constexpr TBResultColumn kColumns_S02Q[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Frame_Force", 2, DBU_FORCE, {2, 2, 3, 100}},
    {"IDS_TB_POSTDISP_0_2Q", 2, DBU_FORCE, {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_1_5_Vmax", 2, DBU_FORCE, {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_MIN_0_2Q_n_1_5_Vmax", 2, 0, {2, 2, 3, 160}},
    {"IDS_TB_POSTDISP_User_Defined_Factor", 2, 0, {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_S02Q = 11, kStyled_S02Q = 9, kLoadField_S02Q = 3, kRemarkField_S02Q = 9, kOrderField_S02Q = 10,
              kSeqField_S02Q = 11;
static_assert(std::size(kColumns_S02Q) == kFields_S02Q);
constexpr TBStoryStyleSpan kStyles_S02Q[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 8, TBStoryStyleSpan::NUMBER, 4},
    {9, 9, TBStoryStyleSpan::REMARK},
    {10, 11, TBStoryStyleSpan::ORDER},
};

// The titles of fields 5 to 7 for a rule.
using RuleTitles_S02Q = std::array<const char*, 3>;
constexpr RuleTitles_S02Q k015Titles_S02Q = {"IDS_TB_POSTDISP_0_2Q", "IDS_TB_POSTDISP_1_5_Vmax",
                                             "IDS_TB_POSTDISP_MIN_0_2Q_n_1_5_Vmax_0_15Q"};
constexpr RuleTitles_S02Q k025Titles_S02Q = {"IDS_TB_POSTDISP_0_25Q", "IDS_TB_POSTDISP_1_8_Vmax",
                                             "IDS_TB_POSTDISP_MIN_0_25Q_n_1_8_Vmax"};
constexpr RuleTitles_S02Q kType8Titles_S02Q = {"IDS_TB_POSTDISP_0_2QI", "IDS_TB_POSTDISP_1_5_Vmax",
                                               "IDS_TB_POSTDISP_MIN_0_2QI_n_1_5_Vmax"};
constexpr RuleTitles_S02Q kPlainTitles_S02Q = {"IDS_TB_POSTDISP_0_2Q", "IDS_TB_POSTDISP_1_5_Vmax",
                                               "IDS_TB_POSTDISP_MIN_0_2Q_n_1_5_Vmax"};

// The header's and the fields' titles: the first setting that holds
// decides. The format dialog's follow the 0.25Q0 setting alone.
const RuleTitles_S02Q& HeaderTitles_S02Q() {
  if (CClassMctl::IsApply_015Q0_Max()) return k015Titles_S02Q;
  if (CClassMctl::IsApply_025Q0_18Vfmax()) return k025Titles_S02Q;
  if (CClassMctl::GetCurrent().nModelType == 8) return kType8Titles_S02Q;
  return kPlainTitles_S02Q;
}
const RuleTitles_S02Q& StyleTitles_S02Q() {
  return CClassMctl::IsApply_025Q0_18Vfmax() ? k025Titles_S02Q : kPlainTitles_S02Q;
}

// The column table with the rule's titles in fields 5 to 7.
std::array<TBResultColumn, kFields_S02Q> Columns_S02Q() {
  std::array<TBResultColumn, kFields_S02Q> cols;
  std::copy(std::begin(kColumns_S02Q), std::end(kColumns_S02Q), cols.begin());
  const RuleTitles_S02Q& head = HeaderTitles_S02Q();
  const RuleTitles_S02Q& style = StyleTitles_S02Q();
  for (int k = 0; k < 3; ++k) {
    cols[(size_t)k + 4].pszTitleKey = head[(size_t)k];
    cols[(size_t)k + 4].pszStyleKey = style[(size_t)k];
  }
  return cols;
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostS02Q, s_reg_S02Q, TBResultColumns::PrefInfoOf<kColumns_S02Q>);
static CTBPostIndexRegistration s_index_S02Q({39}, [](int) -> CTBPostDS* { return new CTBPostS02Q; });

int CTBPostS02Q::Initialize(CTBCore* pCore) {
  InitializeCheckTable(pCore);
  m_BandMap.RemoveAll();
  m_BandMap.InitHashTable(101);
  return 1;
}

void CTBPostS02Q::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, Columns_S02Q()); }

void CTBPostS02Q::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, Columns_S02Q(), kStyled_S02Q); }

int CTBPostS02Q::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 54, kFields_S02Q, kStyles_S02Q);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_S02Q.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kOrderField_S02Q, 1);
  m_pCore->GetSort()->AddSortInfo(kSeqField_S02Q, 1);
  return 1;
}

void CTBPostS02Q::ReadEntry(int e, CArray<T_PS02Q_D>& out) {
  const int i = LoadIndexOf(e);
  out.RemoveAll();
  if (i >= 0 && i < m_aLoadKeys.GetSize()) m_Reader.Get02Q0((int)m_aLoadTypes[i], m_aLoadKeys[i], out);
}

void CTBPostS02Q::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_PS02Q_D& r = m_CurRec;
  if (!TBStoryFrame::PostNames(m_pMDBCtrl, r.nMdulK, r.nStorK, pTexts[0], &pTexts[1])) return;
  pTexts[2] = LoadCaseText(i, comb);
  if (r.nNoResult || CurrentMissing()) {
    for (int k = 3; k <= 8; ++k) pTexts[k] = "-";
  } else {
    SetReal(pTexts[3], r.dFrameShear);
    SetReal(pTexts[4], r.dQ);
    // Values of 0 or less are not applicable.
    const double shown[] = {r.dVmax, r.dMin, r.dUserFactor};
    for (int k = 0; k < 3; ++k) {
      if (shown[k] > 0) SetReal(pTexts[5 + k], shown[k]);
      else pTexts[5 + k] = "-";
    }
    pTexts[8] = r.nRemark == 0   ? CMsgDll::LoadStr("IDS_TB_SSFC_REMARK_OK")
                : r.nRemark == 2 ? CString("-")
                                 : CMsgDll::LoadStr("IDS_TB_SSFC_REMARK_CONTROL_NEED");
  }
  // The load order is a whole number written as a real.
  SetReal(pTexts[9], (double)LoadOrder(i));
  pTexts[10].Format("%ld", (long)r.nSeq);
  EnterBand(pTexts[2]);
}

void CTBPostS02Q::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CWaitCursor wait;
  CustomizeStoryCell(nRow, nCol, style, kLoadField_S02Q, kRemarkField_S02Q,
                     CMsgDll::LoadStr("IDS_TB_SSFC_REMARK_CONTROL_NEED"), CMsgDll::LoadStr("IDS_TB_SSFC_REMARK_OK"));
}

void CTBPostS02Q::AfterSetRecCount() {
  if (m_pCore) m_pCore->InsertPrePostRows(1, 0);
}

void CTBPostS02Q::AfterRedrawTable() {
  TBStoryFrame::DrawDescriptionRow(m_pCore, 0, "IDS_TB_POSTDISP_0_2Q_UserDefinedFactor_Descri", 30, false);
}

void CTBPostS02Q::GetSelLoadCases(CArray<UINT>& keys, CArray<int>& types) const {
  keys.RemoveAll();
  types.RemoveAll();
  const int n = m_aLoadKeys.GetSize() < m_aLoadTypes.GetSize() ? m_aLoadKeys.GetSize() : m_aLoadTypes.GetSize();
  for (int i = 0; i < n; ++i) {
    keys.Add(m_aLoadKeys[i]);
    types.Add((int)m_aLoadTypes[i]);
  }
}
