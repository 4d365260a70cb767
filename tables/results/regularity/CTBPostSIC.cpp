#include "tables/results/regularity/CTBPostSIC.h"

#include <iterator>

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_SIC[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_S_Drift", 2, DBU_LENGTH, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_StoryShearForce", 2, DBU_FORCE, {2, 2, 3, 90}},
    {.pszTitleKey = "IDS_TB_POSTDISP_StoryStiff", .nKind = 2, .nUnit = DBU_FORCE, .pref = {2, 2, 3, 75},
     .nTitleUnit = DBU_FORCE_PER_LENGTH},
    {"IDS_TB_POSTDISP_KU1", 2, 0, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_KU123", 2, 0, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_StoryStiffRatio1", 2, 0, {2, 2, 3, 90}, "IDS_TB_POSTDISP_StiffRatio1"},
    {"IDS_TB_POSTDISP_StoryStiffRatio2", 2, 0, {2, 2, 3, 90}, "IDS_TB_POSTDISP_StiffRatio2"},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 75}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_SIC = 14, kStyled_SIC = 12, kLoadField_SIC = 4, kRemarkField_SIC = 12, kSeqField_SIC = 14;
static_assert(std::size(kColumns_SIC) == kFields_SIC);

constexpr TBHeaderTitle kTitles_SIC[] = {
    {1, 1, "IDS_TB_POSTDISP_Module", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 4, "IDS_TB_POSTDISP_Load_Case", 0},
    {1, 5, "IDS_TB_POSTDISP_S_Drift", DBU_LENGTH},
    {1, 6, "IDS_TB_POSTDISP_StoryShearForce", DBU_FORCE},
    {1, 7, "IDS_TB_POSTDISP_StoryStiff", DBU_FORCE_PER_LENGTH},
    {1, 8, "IDS_TB_POSTDISP_StoryStiff", 0},
    {2, 8, "IDS_TB_POSTDISP_KU1", 0},
    {2, 9, "IDS_TB_POSTDISP_KU123", 0},
    {1, 10, "IDS_TB_POSTDISP_StoryStiffRatio1", 0},
    {1, 11, "IDS_TB_POSTDISP_StoryStiffRatio2", 0},
    {1, 12, "IDS_TB_POSTDISP_Remark", 0},
    {1, 13, "IDS_TB_POSTDISP_Load_Order", 0},
    {1, 14, "IDS_TB_POSTDISP_Seq_Num", 0},
};
constexpr TBHeaderGroup kGroups_SIC[] = {
    {1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 2, 3}, {1, 4, 2, 4},   {1, 5, 2, 5},   {1, 6, 2, 6},   {1, 7, 2, 7},
    {1, 8, 1, 9}, {1, 10, 2, 10}, {1, 11, 2, 11}, {1, 12, 2, 12}, {1, 13, 2, 13}, {1, 14, 2, 14},
};
constexpr TBStoryStyleSpan kStyles_SIC[] = {
    {1, 2, TBStoryStyleSpan::TEXT},       {3, 3, TBStoryStyleSpan::NUMBER, 2}, {4, 4, TBStoryStyleSpan::TEXT},
    {5, 9, TBStoryStyleSpan::NUMBER, 4},  {10, 11, TBStoryStyleSpan::NUMBER, 3}, {12, 12, TBStoryStyleSpan::REMARK},
    {13, 14, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostSIC, s_reg_SIC, TBResultColumns::PrefInfoOf<kColumns_SIC>);
static CTBPostIndexRegistration s_index_SIC({50}, [](int) -> CTBPostDS* { return new CTBPostSIC; });

CTBPostSIC::CTBPostSIC() : CTBPostStiffnessDS(50, kLoadField_SIC, kRemarkField_SIC, kSeqField_SIC) {}

void CTBPostSIC::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_SIC, kTitles_SIC, kGroups_SIC);
}

void CTBPostSIC::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_SIC, kStyled_SIC); }

int CTBPostSIC::UserDefinedInit() {
  SetUpColumns(36, kFields_SIC, kStyles_SIC, s_reg_SIC.GetTableName());
  return 1;
}

void CTBPostSIC::GetRecordTexts(CString* pTexts) {
  int i = 0;
  if (!BeginTexts(pTexts, kFields_SIC, i)) return;
  const T_PSSIC_D& r = m_CurRec;
  SetValue(pTexts[4], r.dDrift, r.nStatus == 3 || r.nStatus == 4);
  SetValue(pTexts[5], r.dShear, r.nStatus == 4 || r.nStatus == 5);
  SetValue(pTexts[6], r.dStiff, r.bNoStiff);
  SetValue(pTexts[7], r.dKU1, r.bNoKU1);
  SetValue(pTexts[8], r.dKU123, r.bNoKU123);
  SetValue(pTexts[9], r.dRatio1, r.bNoStiff || r.bNoKU1);
  SetValue(pTexts[10], r.dRatio2, r.bNoStiff || r.bNoKU123);
  EndTexts(pTexts, kFields_SIC, r.nStatus, i);
}

void CTBPostSIC::AfterRedrawTable() {
  if (!m_pCore) return;
  m_pCore->GetColHdr()->SetTitle(1, 8, CMsgDll::LoadStr("IDS_TB_POSTDISP_StoryStiff"), DBU_FORCE_PER_LENGTH);
  m_pCore->GetColHdr()->SetColHdrTitle();
}
