#include "tables/results/stories/CTBPostStMass.h"

#include "CMsgDll.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_StMass[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Translational_Mass_X", 2, DBU_MASS, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Translational_Mass_Y", 2, DBU_MASS, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Translational_Mass_Z", 2, DBU_MASS, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Rotational_Mass", 2, DBU_ROT_MASS, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_X_Coord", 2, DBU_LENGTH, {2, 2, 3, 70}},
    {"IDS_TB_POSTDISP_Y_Coord", 2, DBU_LENGTH, {2, 2, 3, 70}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 50}},
};
constexpr int kFields_StMass = 9, kStyled_StMass = 8, kSeqField_StMass = 9;

constexpr TBHeaderTitle kTitles_StMass[] = {
    {1, 1, "IDS_TB_POSTDISP_Module", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Translational_Mass", DBU_MASS},
    {2, 3, "IDS_TB_POSTDISP_Translational_Mass_X", DBU_MASS},
    {2, 4, "IDS_TB_POSTDISP_Translational_Mass_Y", DBU_MASS},
    {2, 5, "IDS_TB_POSTDISP_Translational_Mass_Z", DBU_MASS},
    {1, 6, "IDS_TB_POSTDISP_Rotational_Mass", DBU_ROT_MASS},
    {1, 7, "IDS_TB_POSTDISP_Center_of_Mass", 0},
    {2, 7, "IDS_TB_POSTDISP_X_Coord", DBU_LENGTH},
    {2, 8, "IDS_TB_POSTDISP_Y_Coord", DBU_LENGTH},
    {1, 9, "IDS_TB_POSTDISP_Seq_Num", 0},
};
constexpr TBHeaderGroup kGroups_StMass[] = {
    {1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 1, 5}, {1, 6, 2, 6}, {1, 7, 1, 8}, {1, 9, 2, 9},
};
constexpr TBStoryStyleSpan kStyles_StMass[] = {
    {1, 2, TBStoryStyleSpan::TEXT},
    {3, 6, TBStoryStyleSpan::NUMBER, 8},
    {7, 8, TBStoryStyleSpan::NUMBER, 4},
    {9, 9, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStMass, s_reg_StMass, TBResultColumns::PrefInfoOf<kColumns_StMass>);
static CTBPostIndexRegistration s_index_StMass({62}, [](int) -> CTBPostDS* { return new CTBPostStMass; });

int CTBPostStMass::Initialize(CTBCore* pCore) {
  CTBPostStoryListDS::Initialize(pCore);
  EmptyCache();
  return 1;
}

void CTBPostStMass::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_StMass, kTitles_StMass, kGroups_StMass);
}

void CTBPostStMass::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_StMass, kStyled_StMass); }

int CTBPostStMass::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 36, kFields_StMass, kStyles_StMass, 2);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StMass.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kSeqField_StMass, 1);
  return 1;
}

void CTBPostStMass::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const T_TSMS_D& r = m_CurRec;
  pTexts[0] = r.strMdulName;
  pTexts[1] = r.strStorName;
  const double v[] = {r.dMassX, r.dMassY, r.dMassZ, r.dRotMass, r.dCenterX, r.dCenterY};
  for (int k = 0; k < 6; ++k) SetReal(pTexts[2 + k], v[k]);
  pTexts[8].Format("%ld", (long)r.nSeq);
}

void CTBPostStMass::AfterSetRecCount() { m_block.SetPostRows(m_pCore, 1); }

// The Total row: the translational masses summed over every story; the
// rotational mass and the centre are not sums.
void CTBPostStMass::AfterRedrawTable() {
  CTBPostSumBlock::Writer w(m_block, m_pCore);
  if (!w) return;
  w.Text(0, 1, CMsgDll::LoadStr("IDS_TB_POSTDISP_Total"));
  w.Number(0, 2, SumOf([](const T_TSMS_D& r) { return r.dMassX; }));
  w.Number(0, 3, SumOf([](const T_TSMS_D& r) { return r.dMassY; }));
  w.Number(0, 4, SumOf([](const T_TSMS_D& r) { return r.dMassZ; }));
}

void CTBPostStMass::UpdateUnit() {
  CWaitCursor wait;
  CTBPostStoryListDS::UpdateUnit();
}
