#include "tables/results/stories/CTBPostThss.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

// The unit entries of T_THSS_D::unit: maximum X 0, minimum X 1, their
// times 2 and 3; Y 4 to 7.
constexpr const int* kUnit_Thss = T_THSS_D::unit;
constexpr STBPrefItem kValue_Thss = {2, 1, 4, 75};
constexpr TBResultColumn kColumns_Thss[] = {
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 4, 70}},
    {"IDS_TB_POSTDISP_History", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Max_X_s", 2, kUnit_Thss[0], kValue_Thss},
    {"IDS_TB_POSTDISP_Max_Y_s", 2, kUnit_Thss[4], kValue_Thss},
    {"IDS_TB_POSTDISP_Min_X_s", 2, kUnit_Thss[1], kValue_Thss},
    {"IDS_TB_POSTDISP_Min_Y_s", 2, kUnit_Thss[5], kValue_Thss},
    {"IDS_TB_POSTDISP_Max_X_t", 2, kUnit_Thss[2], kValue_Thss},
    {"IDS_TB_POSTDISP_Max_Y_t", 2, kUnit_Thss[6], kValue_Thss},
    {"IDS_TB_POSTDISP_Min_X_t", 2, kUnit_Thss[3], kValue_Thss},
    {"IDS_TB_POSTDISP_Min_Y_t", 2, kUnit_Thss[7], kValue_Thss},
};
constexpr int kFields_Thss = 11, kLoadField_Thss = 3;
constexpr TBHeaderTitle kTitles_Thss[] = {
    {1, 1, "IDS_TB_POSTDISP_Story", 0},
    {1, 2, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 3, "IDS_TB_POSTDISP_History", 0},
    {1, 4, "IDS_TB_POSTDISP_Shear_Force", 0},
    {2, 4, "IDS_TB_POSTDISP_Max_X", kUnit_Thss[0]},
    {2, 5, "IDS_TB_POSTDISP_Max_Y", kUnit_Thss[4]},
    {2, 6, "IDS_TB_POSTDISP_Min_X", kUnit_Thss[1]},
    {2, 7, "IDS_TB_POSTDISP_Min_Y", kUnit_Thss[5]},
    {1, 8, "IDS_TB_POSTDISP_Time", 0},
    {2, 8, "IDS_TB_POSTDISP_Max_X", kUnit_Thss[2]},
    {2, 9, "IDS_TB_POSTDISP_Max_Y", kUnit_Thss[6]},
    {2, 10, "IDS_TB_POSTDISP_Min_X", kUnit_Thss[3]},
    {2, 11, "IDS_TB_POSTDISP_Min_Y", kUnit_Thss[7]},
};
constexpr TBHeaderGroup kGroups_Thss[] = {{1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 2, 3}, {1, 4, 1, 7}, {1, 8, 1, 11}};
constexpr TBStoryStyleSpan kStyles_Thss[] = {
    {1, 1, TBStoryStyleSpan::TEXT},
    {3, 3, TBStoryStyleSpan::TEXT},
    {2, 2, TBStoryStyleSpan::NUMBER, 4},
    {4, 11, TBStoryStyleSpan::NUMBER, 4},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostThss, s_reg_Thss, TBResultColumns::PrefInfoOf<kColumns_Thss>);
static CTBPostIndexRegistration s_index_Thss({31}, [](int) -> CTBPostDS* { return new CTBPostThss; });

void CTBPostThss::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_Thss, kTitles_Thss, kGroups_Thss);
}

void CTBPostThss::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_Thss, kFields_Thss); }

int CTBPostThss::UserDefinedInit() {
  // The second header row takes the height; the first keeps the grid's.
  TBStoryFrame::ApplyStyles(m_pCore, 36, kFields_Thss, kStyles_Thss, 2);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_Thss.GetTableName());
  m_pCore->GetSort()->AddSortInfo(2, 0);
  m_pCore->GetSort()->AddSortInfo(kLoadField_Thss, 1);
  return 1;
}

void CTBPostThss::ReadEntry(int e, CArray<T_TSHR_D>& out) {
  T_PLCOM_D comb;
  MakeComb(LoadIndexOf(e), comb);
  m_Reader.GetSHR4TH(comb, out);
}

void CTBPostThss::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_TSHR_D& r = m_CurRec;
  pTexts[0] = r.strStorName;
  pTexts[2] = LoadCaseText(i, comb);
  EnterBand(pTexts[2]);
  // A history with fewer stories than the first: its missing rows show
  // "-" under the first history's stories.
  if (CurrentMissing()) {
    if (const T_TSHR_D* p = CachedRecord(0, (int)m_aRecordKeys[(m_nCurRec - 1) / EntryCount()]))
      pTexts[0] = p->strStorName;
    pTexts[1] = "-";
    for (int k = 3; k < kFields_Thss; ++k) pTexts[k] = "-";
    return;
  }
  SetReal(pTexts[1], r.dLevel);
  const double values[] = {r.dMaxX,     r.dMaxY,     r.dMinX,     r.dMinY,
                           r.dMaxXTime, r.dMaxYTime, r.dMinXTime, r.dMinYTime};
  for (int k = 0; k < 8; ++k) SetReal(pTexts[3 + k], values[k]);
}

void CTBPostThss::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeStoryCell(nRow, nCol, style, kLoadField_Thss, 0, CString());
}
