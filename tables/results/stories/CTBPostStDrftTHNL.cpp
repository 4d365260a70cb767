#include "tables/results/stories/CTBPostStDrftTHNL.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

// The time-history drift table's columns, the angles declared as reals.
constexpr TBResultColumn kColumns_StDrftTHNL[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 55}},
    {"IDS_TB_POSTDISP_Story_Height", 2, DBU_LENGTH, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 120}},
    {"IDS_TB_POSTDISP_Drift_Ang_TH_Time", 2, 0, {2, 2, 3, 75}},
    {"IDS_TB_POSTDISP_Story_Drift", 2, DBU_LENGTH, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_Story_Drift_Ang", 2, 0, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_Drift_Ang_Alw_R", 2, 0, {2, 2, 4, 150}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_StDrftTHNL = 11, kLoadField_StDrftTHNL = 4, kOrderField_StDrftTHNL = 10,
              kSeqField_StDrftTHNL = 11;
// Both order columns hidden.
constexpr TBStoryStyleSpan kStyles_StDrftTHNL[] = {
    {1, 2, TBStoryStyleSpan::TEXT},      {3, 3, TBStoryStyleSpan::NUMBER, 2}, {4, 4, TBStoryStyleSpan::TEXT},
    {5, 5, TBStoryStyleSpan::NUMBER, 3}, {6, 6, TBStoryStyleSpan::NUMBER, 4}, {9, 9, TBStoryStyleSpan::REMARK},
    {10, 11, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStDrftTHNL, s_reg_StDrftTHNL, TBResultColumns::PrefInfoOf<kColumns_StDrftTHNL>);
static CTBPostIndexRegistration s_index_StDrftTHNL({22, 23},
                                                   [](int nArg) -> CTBPostDS* { return new CTBPostStDrftTHNL(nArg); });

CTBPostStDrftTHNL::CTBPostStDrftTHNL(int nRole) : CTBPostStDrftTH(nRole == 1 ? 1 : 0, typeid(CTBPostStDrftTHNL)) {
  m_nKind = m_nRole == 0 ? 22 : 23;
  CTBPostStDrftTHNL::CalcAllowDriftAngle(&m_DriftParam);
}

int CTBPostStDrftTHNL::CalcAllowDriftAngle(T_STOR_DFT_PARAM* pParam) {
  return pParam && m_StoryReader.CalcAlwAngle4DFT(*pParam, DBDL_PLASTIC) ? 1 : 0;
}

void CTBPostStDrftTHNL::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_StDrftTHNL, kFields_StDrftTHNL);
}

int CTBPostStDrftTHNL::UserDefinedInit() {
  TBDriftLayout::ApplyStyles(m_pCore, 54, kFields_StDrftTHNL, kStyles_StDrftTHNL, 7, 8, s_reg_StDrftTHNL.GetTableName(),
                             kOrderField_StDrftTHNL, kLoadField_StDrftTHNL, kSeqField_StDrftTHNL);
  return 1;
}
