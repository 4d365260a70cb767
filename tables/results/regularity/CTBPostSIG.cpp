/*
 * Presents one stiffness record per row in a 12-field table with a two-row header. The constants
 * describe fields, titles, merged header cells and styles, and the two static registrations tie
 * the class to its preferences and to index 52. CTBPostStiffnessDS reads the records; for each one
 * GetRecordTexts lets BeginTexts write the leading texts, fills fields 5 to 9 itself and lets
 * EndTexts close the row. The load index i set by BeginTexts is handed on to EndTexts.
 */
#include "tables/results/regularity/CTBPostSIG.h"

#include <iterator>

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

// Titles, styles and sort keys count fields from 1, while GetRecordTexts indexes from 0, so field
// 5 here is pTexts[4].
constexpr TBResultColumn kColumns_SIG[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story_Drift_Angle_Theta", 3, 0, {3, 0, 4, 90}},
    {"IDS_TB_POSTDISP_Story_Stiff_13_Theta1", 2, 0, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Story_Stiff_12_Theta123", 2, 0, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Story_Stiff_Theta_Ratio1", 2, 0, {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_Story_Stiff_Theta_Ratio2", 2, 0, {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 75}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
// Remark, load order and sequence must stay the last three fields, because EndTexts finds them
// from the end: with 12 fields it writes pTexts[9], pTexts[10] and pTexts[11].
constexpr int kFields_SIG = 12, kStyled_SIG = 10, kLoadField_SIG = 4, kRemarkField_SIG = 10;
static_assert(std::size(kColumns_SIG) == kFields_SIG);

constexpr TBHeaderTitle kTitles_SIG[] = {
    {1, 1, "IDS_TB_POSTDISP_Module", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 4, "IDS_TB_POSTDISP_Load_Case", 0},
    {1, 5, "IDS_TB_POSTDISP_Story_Drift_Angle_Theta", 0},
    {1, 6, "IDS_TB_POSTDISP_StoryStiff", 0},
    {2, 6, "IDS_TB_POSTDISP_Story_Stiff_13_Theta1", 0},
    {2, 7, "IDS_TB_POSTDISP_Story_Stiff_12_Theta123", 0},
    {1, 8, "IDS_TB_POSTDISP_Story_Stiff_Theta_Ratio1", 0},
    {1, 9, "IDS_TB_POSTDISP_Story_Stiff_Theta_Ratio2", 0},
    {1, 10, "IDS_TB_POSTDISP_Remark", 0},
    {1, 11, "IDS_TB_POSTDISP_Load_Order", 0},
    {1, 12, "IDS_TB_POSTDISP_Seq_Num", 0},
};
// The group {1, 6, 1, 7} joins columns 6 and 7 in the first header row alone, which leaves room
// for their two titles in the second; the other groups join both rows of one column.
constexpr TBHeaderGroup kGroups_SIG[] = {
    {1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 2, 3},   {1, 4, 2, 4},   {1, 5, 2, 5},   {1, 6, 1, 7},
    {1, 8, 2, 8}, {1, 9, 2, 9}, {1, 10, 2, 10}, {1, 11, 2, 11}, {1, 12, 2, 12},
};
// The angle is a text shown right-aligned; ratio 2 keeps the base style.
constexpr TBStoryStyleSpan kStyles_SIG[] = {
    {1, 2, TBStoryStyleSpan::TEXT},      {3, 3, TBStoryStyleSpan::NUMBER, 2}, {4, 4, TBStoryStyleSpan::TEXT},
    {6, 7, TBStoryStyleSpan::HIDDEN, 4}, {8, 8, TBStoryStyleSpan::NUMBER, 3}, {10, 10, TBStoryStyleSpan::REMARK},
    {11, 12, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostSIG, s_reg_SIG, TBResultColumns::PrefInfoOf<kColumns_SIG>);
static CTBPostIndexRegistration s_index_SIG({52}, [](int) -> CTBPostDS* { return new CTBPostSIG; });

// The final 0 is the sequence field: with it EndTexts stores no highlight and CustomizeCell stops
// after the regularity colours.
CTBPostSIG::CTBPostSIG() : CTBPostStiffnessDS(52, kLoadField_SIG, kRemarkField_SIG, 0) {}

void CTBPostSIG::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_SIG, kTitles_SIG, kGroups_SIG);
}

void CTBPostSIG::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_SIG, kStyled_SIG); }

int CTBPostSIG::UserDefinedInit() {
  SetUpColumns(36, kFields_SIG, kStyles_SIG, s_reg_SIG.GetTableName());
  return 1;
}

void CTBPostSIG::GetRecordTexts(CString* pTexts) {
  int i = 0;
  // On false the row is either already filled with dashes or has no names, so EndTexts must not
  // run on it.
  if (!BeginTexts(pTexts, kFields_SIG, i)) return;
  const T_PSSIC_D& r = m_CurRec;
  pTexts[4] = AngleText(r.dTheta, r.nThetaStatus, r.bNoTheta);
  SetValue(pTexts[5], r.dThetaStiff1, r.bNoThetaStiff1);
  SetValue(pTexts[6], r.dThetaStiff123, r.bNoThetaStiff123);
  // A ratio needs both the angle and the reference stiffness, so either flag turns it into a dash.
  SetValue(pTexts[7], r.dThetaRatio1, r.bNoTheta || r.bNoThetaStiff1);
  SetValue(pTexts[8], r.dThetaRatio2, r.bNoTheta || r.bNoThetaStiff123);
  EndTexts(pTexts, kFields_SIG, r.nThetaStatus, i);
}
