#include "tables/results/stories/CTBPostStDrftAng2.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr TBResultColumn kOwnColumns[] = {
    {"IDS_TB_POSTDISP_S_Drift2", 2, DBU_LENGTH, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_S_Drift_Angle2", 3, 0, {3, 0, 4, 120}},
    {"IDS_TB_POSTDISP_Story_Drift_Ang", 3, 0, {3, 0, 4, 120}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 55}},
    {"IDS_TB_POSTDISP_S_Drift_Angle_Ratio2", 2, 0, {2, 2, 2, 180}},
};
constexpr auto kColumns = TBDriftLayout::Columns(kOwnColumns);
constexpr int kFields = 11, kStyled = 9, kLoadField = 4, kRemarkField = 8, kRatioField = 9, kOrderField = 10,
              kSeqField = 11;
constexpr TBStoryStyleSpan kOwnStyles[] = {{8, 8, TBStoryStyleSpan::REMARK}, {9, 9, TBStoryStyleSpan::NUMBER, 2}};
constexpr auto kStyles = TBDriftLayout::Styles(kOwnStyles, kFields);
static_assert(kColumns.size() == kFields);

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStDrftAng2, s_reg, TBResultColumns::PrefInfoOf<kColumns>);
static CTBPostIndexRegistration s_index({19}, [](int) -> CTBPostDS* { return new CTBPostStDrftAng2; });

CTBPostStDrftAng2::CTBPostStDrftAng2() {
  m_nKind = 19;
  CTBPostStDrftAng2::CalcAllowDriftAngle(&m_DriftParam);
}

int CTBPostStDrftAng2::CalcAllowDriftAngle(T_STOR_DFT_PARAM* pParam) {
  return pParam && m_StoryReader.CalcAlwAngle4DFT(*pParam, DBDL_RATIO) ? 1 : 0;
}

void CTBPostStDrftAng2::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns); }

void CTBPostStDrftAng2::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns, kStyled); }

int CTBPostStDrftAng2::UserDefinedInit() {
  ApplyDriftStyles(72, kFields, kStyles, 6, 7, s_reg.GetTableName(), kOrderField, kLoadField, kSeqField);
  // The remark only drives the ratio cell's colour.
  const ROWCOL c = CTBCore::GridColOf(kRemarkField);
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
  OrderTexts(pTexts, kOrderField, kSeqField);
}

void CTBPostStDrftAng2::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  RatioCellStyle(nRow, nCol, style, kRatioField, kRemarkField);
  CustomizeStoryCell(nRow, nCol, style, kLoadField, 0, CString());
}
