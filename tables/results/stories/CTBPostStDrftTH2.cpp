#include "tables/results/stories/CTBPostStDrftTH2.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr TBResultColumn kColumns_StDrftTH2[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 65}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 55}},
    {"IDS_TB_POSTDISP_Story_Height", 2, DBU_LENGTH, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 110}},
    {"IDS_TB_POSTDISP_Drift_Ang_TH_Time", 2, 0, {2, 2, 3, 75}},
    {"IDS_TB_POSTDISP_S_Drift_Angle2", 3, 0, {3, 0, 4, 120}},
    {"IDS_TB_POSTDISP_Story_Drift_Ang", 3, 0, {3, 0, 4, 120}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 55}},
    {"IDS_TB_POSTDISP_S_Drift_Angle_Ratio2", 2, 0, {2, 2, 2, 180}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 50}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 50}},
};
constexpr int kFields_StDrftTH2 = 11, kStyled_StDrftTH2 = 9, kLoadField_StDrftTH2 = 4, kRemarkField_StDrftTH2 = 8,
              kRatioField_StDrftTH2 = 9, kOrderField_StDrftTH2 = 10, kSeqField_StDrftTH2 = 11;
constexpr TBStoryStyleSpan kStyles_StDrftTH2[] = {
    {1, 2, TBStoryStyleSpan::TEXT},      {3, 3, TBStoryStyleSpan::NUMBER, 2}, {4, 4, TBStoryStyleSpan::TEXT},
    {5, 5, TBStoryStyleSpan::NUMBER, 3}, {8, 8, TBStoryStyleSpan::REMARK},    {9, 9, TBStoryStyleSpan::NUMBER, 2},
    {10, 11, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStDrftTH2, s_reg_StDrftTH2, TBResultColumns::PrefInfoOf<kColumns_StDrftTH2>);
static CTBPostIndexRegistration s_index_StDrftTH2({21}, [](int) -> CTBPostDS* { return new CTBPostStDrftTH2; });

void CTBPostStDrftTH2::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StDrftTH2); }

void CTBPostStDrftTH2::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_StDrftTH2, kStyled_StDrftTH2);
}

int CTBPostStDrftTH2::UserDefinedInit() {
  TBDriftLayout::ApplyStyles(m_pCore, 72, kFields_StDrftTH2, kStyles_StDrftTH2, 6, 7, s_reg_StDrftTH2.GetTableName(),
                             kOrderField_StDrftTH2, kLoadField_StDrftTH2, kSeqField_StDrftTH2);
  // The remark only drives the ratio cell's colour.
  const ROWCOL c = CTBCore::GridColOf(kRemarkField_StDrftTH2);
  m_pCore->GetVisibleCtrl()->HideColsByIntend(c, c, 1);
  return 1;
}

void CTBPostStDrftTH2::GetRecordTexts(CString* pTexts) {
  const bool bHave = IdentityTexts(pTexts);
  // Only the first block, the history's direction, is shown.
  const T_DRFT_BASE& b = m_CurRec.block[0];
  if (bHave) {
    TBResultColumns::SetReal(pTexts[4], b.dTime2);
    pTexts[5] = DriftAngleText(b.dAngle2);
    pTexts[6] = DriftAngleText(b.dAngle);
    pTexts[7] = b.nNG2 ? "NG" : "OK";
    TBResultColumns::SetReal(pTexts[8], b.dRatio2);
  } else {
    for (int k = 4; k <= 8; ++k) pTexts[k] = "-";
  }
  OrderTexts(pTexts, kOrderField_StDrftTH2, kSeqField_StDrftTH2);
}

void CTBPostStDrftTH2::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  RatioCellStyle(nRow, nCol, style, kRatioField_StDrftTH2, kRemarkField_StDrftTH2);
  CustomizeStoryCell(nRow, nCol, style, kLoadField_StDrftTH2, 0, CString());
}
