#include "tables/results/stories/CTBPostStDrftTH.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr TBResultColumn kColumns_StDrftTH[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 55}},
    {"IDS_TB_POSTDISP_Story_Height", 2, DBU_LENGTH, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 110}},
    {"IDS_TB_POSTDISP_Drift_Ang_TH_Time", 2, 0, {2, 2, 3, 75}},
    {"IDS_TB_POSTDISP_Story_Drift", 2, DBU_LENGTH, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_Story_Drift_Ang", 3, 0, {3, 0, 3, 120}},
    {"IDS_TB_POSTDISP_Drift_Ang_Alw_R", 3, 0, {3, 0, 4, 150}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_StDrftTH = 11, kLoadField_StDrftTH = 4, kRemarkField_StDrftTH = 9, kOrderField_StDrftTH = 10,
              kSeqField_StDrftTH = 11;
// The sequence number keeps its zero width without being hidden.
constexpr TBStoryStyleSpan kStyles_StDrftTH[] = {
    {1, 2, TBStoryStyleSpan::TEXT},   {3, 3, TBStoryStyleSpan::NUMBER, 2}, {4, 4, TBStoryStyleSpan::TEXT},
    {5, 5, TBStoryStyleSpan::NUMBER, 3}, {6, 6, TBStoryStyleSpan::NUMBER, 4}, {9, 9, TBStoryStyleSpan::REMARK},
    {10, 10, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStDrftTH, s_reg_StDrftTH, TBResultColumns::PrefInfoOf<kColumns_StDrftTH>);
static CTBPostIndexRegistration s_index_StDrftTH({20},
                                                 [](int nArg) -> CTBPostDS* { return new CTBPostStDrftTH(nArg); });

CTBPostStDrftTH::CTBPostStDrftTH(int nRole) : CTBPostStDrftTH(nRole, typeid(CTBPostStDrftTH)) {
  if (nRole == 0) m_nKind = 20;
}

CTBPostStDrftTH::CTBPostStDrftTH(int nRole, const std::type_info& cls) {
  SetRole(nRole, cls);
  // One cache array per (history, step) pair.
  m_eEntryKind = BY_LOAD_STEP;
}

void CTBPostStDrftTH::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StDrftTH); }

void CTBPostStDrftTH::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_StDrftTH, kFields_StDrftTH);
}

int CTBPostStDrftTH::UserDefinedInit() {
  TBDriftLayout::ApplyStyles(m_pCore, 54, kFields_StDrftTH, kStyles_StDrftTH, 7, 8, s_reg_StDrftTH.GetTableName(),
                             kOrderField_StDrftTH, kLoadField_StDrftTH, kSeqField_StDrftTH);
  return 1;
}

void CTBPostStDrftTH::GetRecordTexts(CString* pTexts) {
  const bool bHave = IdentityTexts(pTexts);
  const T_DRFT_D& r = m_CurRec;
  const T_DRFT_BASE& b = r.block[m_nRole == 1 ? 1 : 0];
  if (bHave) {
    TBResultColumns::SetReal(pTexts[4], b.dTime);
    TBResultColumns::SetReal(pTexts[5], b.dDrift);
    pTexts[6] = DriftAngleText(b.dAngle);
    pTexts[7] = AllowableText(r.dAllowX);
    // The reader's check decides.
    pTexts[8] = b.nNG ? "NG" : "OK";
  } else {
    for (int k = 4; k <= 8; ++k) pTexts[k] = "-";
  }
  OrderTexts(pTexts, kOrderField_StDrftTH, kSeqField_StDrftTH);
}

void CTBPostStDrftTH::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeStoryCell(nRow, nCol, style, kLoadField_StDrftTH, kRemarkField_StDrftTH, "NG");
}

void CTBPostStDrftTH::AfterRedrawTable() { DrawDescriptionRow("IDS_TB_POSTDISP_PRESS_MOUSE_Drift_Ang_TH", 40, true, true); }
