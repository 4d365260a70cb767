#include "tables/results/stories/CTBPostStWgt.h"

#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_StWgt[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Column", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Beam", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Brace", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Wall", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Slab", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Sum", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 50}},
};
constexpr int kFields_StWgt = 9, kStyled_StWgt = 8, kSeqField_StWgt = 9;

constexpr TBHeaderTitle kTitles_StWgt[] = {
    {1, 1, "IDS_TB_POSTDISP_Module", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Member_Weight", 0},
    {2, 3, "IDS_TB_POSTDISP_Column", DBU_FORCE},
    {2, 4, "IDS_TB_POSTDISP_Beam", DBU_FORCE},
    {2, 5, "IDS_TB_POSTDISP_Brace", DBU_FORCE},
    {2, 6, "IDS_TB_POSTDISP_Wall", DBU_FORCE},
    {2, 7, "IDS_TB_POSTDISP_Slab", DBU_FORCE},
    {2, 8, "IDS_TB_POSTDISP_Sum", DBU_FORCE},
    {1, 9, "IDS_TB_POSTDISP_Seq_Num", 0},
};
constexpr TBHeaderGroup kGroups_StWgt[] = {{1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 1, 8}, {1, 9, 2, 9}};
constexpr TBStoryStyleSpan kStyles_StWgt[] = {
    {1, 2, TBStoryStyleSpan::TEXT},
    {3, 8, TBStoryStyleSpan::EXPONENT, 3},
    {9, 9, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStWgt, s_reg_StWgt, TBResultColumns::PrefInfoOf<kColumns_StWgt>);
static CTBPostIndexRegistration s_index_StWgt({63}, [](int) -> CTBPostDS* { return new CTBPostStWgt; });

int CTBPostStWgt::Initialize(CTBCore* pCore) {
  CTBPostStoryListDS::Initialize(pCore);
  EmptyCache();
  return 1;
}

void CTBPostStWgt::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_StWgt, kTitles_StWgt, kGroups_StWgt);
}

void CTBPostStWgt::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_StWgt, kStyled_StWgt); }

int CTBPostStWgt::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 36, kFields_StWgt, kStyles_StWgt, 2);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StWgt.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kSeqField_StWgt, 1);
  return 1;
}

// Shown brace before wall and slab; the sum as delivered.
void CTBPostStWgt::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const T_TSWT_D& r = m_CurRec;
  pTexts[0] = r.strMdulName;
  pTexts[1] = r.strStorName;
  const double v[] = {r.dColumn, r.dBeam, r.dBrace, r.dWall, r.dSlab, r.dSum};
  for (int k = 0; k < 6; ++k) SetReal(pTexts[2 + k], v[k]);
  pTexts[8].Format("%ld", (long)r.nSeq);
}

void CTBPostStWgt::AfterSetRecCount() { m_block.SetPostRows(m_pCore, 3); }

void CTBPostStWgt::AfterRedrawTable() {
  CTBPostSumBlock::Writer w(m_block, m_pCore);
  if (!w) return;
  w.SetTextColor(0, 1, RGB(0, 0, 255));
  w.Title(0, "IDS_TB_POSTDISP_SUMMATION_OF_STORY_WEIGHT_PRINTOUT");
  w.SetRowHeight(1, 32);
  w.HeaderTitles(1, 2, 2, 3, 8);
  double (*const values[])(const T_TSWT_D&) = {
      [](const T_TSWT_D& r) { return r.dColumn; }, [](const T_TSWT_D& r) { return r.dBeam; },
      [](const T_TSWT_D& r) { return r.dBrace; },  [](const T_TSWT_D& r) { return r.dWall; },
      [](const T_TSWT_D& r) { return r.dSlab; },   [](const T_TSWT_D& r) { return r.dSum; },
  };
  for (int k = 0; k < 6; ++k) w.Number(2, 2 + k, SumOf(values[k]));
}
