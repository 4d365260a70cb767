#include "tables/results/regularity/CTBPostSIA.h"

#include <iterator>

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_SIA[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_RESULTVIEW_Story_Drift_Angle", 2, 0, {2, 2, 5, 80}},
    {"IDS_TB_POSTDISP_StoryShearForce", 2, DBU_FORCE, {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_StoryStiff", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_UpperStoryStiff", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_RESULTVIEW_Stiffness_Ratio", 2, 0, {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 75}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_SIA = 12, kStyled_SIA = 10, kLoadField_SIA = 4, kRemarkField_SIA = 10, kSeqField_SIA = 12;
static_assert(std::size(kColumns_SIA) == kFields_SIA);
constexpr TBStoryStyleSpan kStyles_SIA[] = {
    {1, 2, TBStoryStyleSpan::TEXT},      {3, 3, TBStoryStyleSpan::NUMBER, 2}, {4, 4, TBStoryStyleSpan::TEXT},
    {5, 5, TBStoryStyleSpan::NUMBER, 4}, {6, 9, TBStoryStyleSpan::NUMBER, 3}, {10, 10, TBStoryStyleSpan::REMARK},
    {11, 12, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostSIA, s_reg_SIA, TBResultColumns::PrefInfoOf<kColumns_SIA>);
static CTBPostIndexRegistration s_index_SIA({51}, [](int) -> CTBPostDS* { return new CTBPostSIA; });

CTBPostSIA::CTBPostSIA() : CTBPostStiffnessDS(51, kLoadField_SIA, kRemarkField_SIA, kSeqField_SIA) {}

void CTBPostSIA::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_SIA); }

void CTBPostSIA::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_SIA, kStyled_SIA); }

int CTBPostSIA::UserDefinedInit() {
  SetUpColumns(60, kFields_SIA, kStyles_SIA, s_reg_SIA.GetTableName());
  return 1;
}

void CTBPostSIA::GetRecordTexts(CString* pTexts) {
  int i = 0;
  if (!BeginTexts(pTexts, kFields_SIA, i)) return;
  const T_PSSIC_D& r = m_CurRec;
  SetValue(pTexts[4], r.dAngle, r.nAngleStatus == 3 || r.nAngleStatus == 4);
  SetValue(pTexts[5], r.dAngleShear, r.nAngleStatus == 4 || r.nAngleStatus == 5);
  SetValue(pTexts[6], r.dAngleStiff, r.bNoAngleStiff);
  SetValue(pTexts[7], r.dStiffAbove, r.bNoAngleStiff);
  SetValue(pTexts[8], r.dAngleRatio, r.bNoAngleStiff);
  EndTexts(pTexts, kFields_SIA, r.nAngleStatus, i);
}
