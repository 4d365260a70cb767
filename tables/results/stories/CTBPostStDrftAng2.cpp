#include "tables/results/stories/CTBPostStDrftAng2.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr TBResultColumn kOwnColumns_StDrftAng2[] = {
    {"IDS_TB_POSTDISP_S_Drift2", 2, DBU_LENGTH, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_S_Drift_Angle2", 3, 0, {3, 0, 4, 120}},
    {"IDS_TB_POSTDISP_Story_Drift_Ang", 3, 0, {3, 0, 4, 120}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 55}},
    {"IDS_TB_POSTDISP_S_Drift_Angle_Ratio2", 2, 0, {2, 2, 2, 180}},
};
constexpr auto kColumns_StDrftAng2 = TBDriftLayout::Columns(kOwnColumns_StDrftAng2);
constexpr int kFields_StDrftAng2 = 11, kStyled_StDrftAng2 = 9, kLoadField_StDrftAng2 = 4, kRemarkField_StDrftAng2 = 8,
              kRatioField_StDrftAng2 = 9, kOrderField_StDrftAng2 = 10, kSeqField_StDrftAng2 = 11;
constexpr TBStoryStyleSpan kOwnStyles_StDrftAng2[] = {{8, 8, TBStoryStyleSpan::REMARK},
                                                      {9, 9, TBStoryStyleSpan::NUMBER, 2}};
constexpr auto kStyles_StDrftAng2 = TBDriftLayout::Styles(kOwnStyles_StDrftAng2, kFields_StDrftAng2);
static_assert(kColumns_StDrftAng2.size() == kFields_StDrftAng2);

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStDrftAng2, s_reg_StDrftAng2, TBResultColumns::PrefInfoOf<kColumns_StDrftAng2>);
static CTBPostIndexRegistration s_index_StDrftAng2({19}, [](int) -> CTBPostDS* { return new CTBPostStDrftAng2; });

CTBPostStDrftAng2::CTBPostStDrftAng2() {
  m_nKind = 19;
  CTBPostStDrftAng2::CalcAllowDriftAngle(&m_DriftParam);
}

int CTBPostStDrftAng2::CalcAllowDriftAngle(T_STOR_DFT_PARAM* pParam) {
  return pParam && m_StoryReader.CalcAlwAngle4DFT(*pParam, DBDL_RATIO) ? 1 : 0;
}

void CTBPostStDrftAng2::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StDrftAng2); }

void CTBPostStDrftAng2::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_StDrftAng2, kStyled_StDrftAng2);
}

int CTBPostStDrftAng2::UserDefinedInit() {
  ApplyDriftStyles(72, kFields_StDrftAng2, kStyles_StDrftAng2, 6, 7, s_reg_StDrftAng2.GetTableName(),
                   kOrderField_StDrftAng2, kLoadField_StDrftAng2, kSeqField_StDrftAng2);
  // The remark only drives the ratio cell's colour.
  const ROWCOL c = CTBCore::GridColOf(kRemarkField_StDrftAng2);
  m_pCore->GetVisibleCtrl()->HideColsByIntend(c, c, 1);
  return 1;
}

void CTBPostStDrftAng2::GetRecordTexts(CString* pTexts) {
  if (!IdentityTexts(pTexts)) return;
  const T_PDFT_D& r = m_CurRec;
  if (r.bHasData && !CurrentMissing()) {
    TBResultColumns::SetReal(pTexts[4], r.dDrift2);
    pTexts[5] = DriftAngleText(r.dAngle2);
    pTexts[6] = DriftAngleText(r.dAngle);
    if (r.nStatus2 == 2) {
      pTexts[7] = pTexts[8] = "-";
    } else {
      pTexts[7] = r.nStatus2 == 1 ? "NG" : "OK";
      TBResultColumns::SetReal(pTexts[8], r.dRatio2);
    }
  } else {
    for (int k = 4; k <= 8; ++k) pTexts[k] = "-";
  }
  OrderTexts(pTexts, kOrderField_StDrftAng2, kSeqField_StDrftAng2);
}

void CTBPostStDrftAng2::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  RatioCellStyle(nRow, nCol, style, kRatioField_StDrftAng2, kRemarkField_StDrftAng2);
  CustomizeStoryCell(nRow, nCol, style, kLoadField_StDrftAng2, 0, CString());
}
