#include "tables/results/stories/CTBPostStDrftAng.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr TBResultColumn kOwnColumns_StDrftAng[] = {
    {"IDS_TB_POSTDISP_Max_Story_Drift", 2, DBU_LENGTH, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_Max_Story_Drift_Angle", 3, 0, {3, 0, 4, 120}},
    {"IDS_TB_POSTDISP_Allowable_Story_Drift_Angle", 3, 0, {3, 0, 4, 120}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 90}},
};
constexpr auto kColumns_StDrftAng = TBDriftLayout::Columns(kOwnColumns_StDrftAng);
constexpr int kFields_StDrftAng = 10, kStyled_StDrftAng = 8, kLoadField_StDrftAng = 4, kRemarkField_StDrftAng = 8,
              kOrderField_StDrftAng = 9, kSeqField_StDrftAng = 10;
constexpr TBStoryStyleSpan kOwnStyles_StDrftAng[] = {{8, 8, TBStoryStyleSpan::REMARK}};
constexpr auto kStyles_StDrftAng = TBDriftLayout::Styles(kOwnStyles_StDrftAng, kFields_StDrftAng);
static_assert(kColumns_StDrftAng.size() == kFields_StDrftAng);

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStDrftAng, s_reg_StDrftAng, TBResultColumns::PrefInfoOf<kColumns_StDrftAng>);
static CTBPostIndexRegistration s_index_StDrftAng({18},
                                                  [](int nArg) -> CTBPostDS* { return new CTBPostStDrftAng(nArg); });

CTBPostStDrftAng::CTBPostStDrftAng(int nRole) {
  SetRole(nRole, typeid(CTBPostStDrftAng));
  if (nRole == 0) m_nKind = 18;
  CTBPostStDrftAng::CalcAllowDriftAngle(&m_DriftParam);
}

int CTBPostStDrftAng::CalcAllowDriftAngle(T_STOR_DFT_PARAM* pParam) {
  return pParam && m_StoryReader.CalcAlwAngle4DFT(*pParam, DBDL_ELASTIC) ? 1 : 0;
}

void CTBPostStDrftAng::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StDrftAng); }

void CTBPostStDrftAng::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_StDrftAng, kStyled_StDrftAng);
}

int CTBPostStDrftAng::UserDefinedInit() {
  ApplyDriftStyles(54, kFields_StDrftAng, kStyles_StDrftAng, 6, 7, s_reg_StDrftAng.GetTableName(),
                   kOrderField_StDrftAng, kLoadField_StDrftAng, kSeqField_StDrftAng);
  return 1;
}

void CTBPostStDrftAng::GetRecordTexts(CString* pTexts) {
  if (!IdentityTexts(pTexts)) return;
  const T_PDFT_D& r = m_CurRec;
  if (r.bHasData && !CurrentMissing()) {
    // A frame-supported story has its own allowable angle.
    const double x = r.nTransfer ? m_DriftParam.dTransferAllowX : m_DriftParam.dAllowX;
    TBResultColumns::SetReal(pTexts[4], r.dDrift);
    pTexts[5] = DriftAngleText(r.dAngle);
    pTexts[6] = AllowableText(x);
    pTexts[7] = CheckText(r.dAngle, x);
  } else {
    for (int k = 4; k <= 7; ++k) pTexts[k] = "-";
  }
  OrderTexts(pTexts, kOrderField_StDrftAng, kSeqField_StDrftAng);
}

void CTBPostStDrftAng::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeStoryCell(nRow, nCol, style, kLoadField_StDrftAng, kRemarkField_StDrftAng, "NG");
}

void CTBPostStDrftAng::AfterRedrawTable() { DrawDescriptionRow("IDS_TB_POSTDISP_Drift_Ang_Descri", 30, false); }
