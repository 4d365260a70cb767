#include "tables/results/stories/CTBPostStDrftPO.h"

#include "CGXStyle.h"
#include "CMsgDll.h"
#include "CDBDoc.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_StDrftPO[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 55}},
    {"IDS_TB_POSTDISP_Story_Height", 2, DBU_LENGTH, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 100}},
    {"IDS_TB_POSTDISP_Step", 3, 0, {3, 0, 0, 75}},
    {"IDS_TB_POSTDISP_Story_Drift", 2, DBU_LENGTH, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_Story_Drift_Ang", 2, 0, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_Drift_Ang_Alw_R", 2, 0, {2, 2, 4, 150}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_StDrftPO = 11, kLoadField_StDrftPO = 4, kRemarkField_StDrftPO = 9, kOrderField_StDrftPO = 10,
              kSeqField_StDrftPO = 11;
// The angles are texts ("1/500"), right-aligned; Seq_Num stays visible.
constexpr TBStoryStyleSpan kStyles_StDrftPO[] = {
    {1, 2, TBStoryStyleSpan::TEXT},   {3, 3, TBStoryStyleSpan::NUMBER, 2}, {4, 4, TBStoryStyleSpan::TEXT},
    {6, 6, TBStoryStyleSpan::NUMBER, 4}, {9, 9, TBStoryStyleSpan::REMARK}, {10, 10, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStDrftPO, s_reg_StDrftPO, TBResultColumns::PrefInfoOf<kColumns_StDrftPO>);
static CTBPostIndexRegistration s_index_StDrftPO({24}, [](int) -> CTBPostDS* { return new CTBPostStDrftPO; });

CTBPostStDrftPO::CTBPostStDrftPO() {
  m_nKind = 24;
  m_bPOSteps = 1;
  m_bExtraSteps = 0;
  m_eEntryKind = BY_LOAD_STEP;
  CTBPostStDrftPO::CalcAllowDriftAngle(&m_DriftParam);
}

int CTBPostStDrftPO::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  m_bStepList = 1;
  return 1;
}

int CTBPostStDrftPO::CalcAllowDriftAngle(T_STOR_DFT_PARAM* pParam) {
  return pParam && m_StoryReader.CalcAlwAngle4DFT(*pParam, DBDL_PLASTIC) ? 1 : 0;
}

void CTBPostStDrftPO::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StDrftPO); }

void CTBPostStDrftPO::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_StDrftPO, kFields_StDrftPO);
}

int CTBPostStDrftPO::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 54, kFields_StDrftPO, kStyles_StDrftPO);
  CGXStyle text;
  text.SetHorizontalAlignment(DT_RIGHT).SetValueType(GX_VT_STRING);
  m_pCore->SetStyleRange(CGXRange().SetCols(CTBCore::GridColOf(5), CTBCore::GridColOf(5)), text, gxOverride, 0,
                         GX_NOREDRAW);
  m_pCore->SetStyleRange(CGXRange().SetCols(CTBCore::GridColOf(7), CTBCore::GridColOf(8)), text, gxOverride, 0,
                         GX_NOREDRAW);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StDrftPO.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kLoadField_StDrftPO, 1);
  m_pCore->GetSort()->AddSortInfo(kOrderField_StDrftPO, 1);
  m_pCore->GetSort()->AddSortInfo(kSeqField_StDrftPO, 1);
  return 1;
}

void CTBPostStDrftPO::ReadDrift(int e, CArray<T_DRFT_D>& out) {
  const int i = LoadIndexOf(e);
  out.RemoveAll();
  if (i < 0 || i >= m_aLoadKeys.GetSize()) return;
  T_PLCOM_D comb;
  MakeComb(i, comb);
  m_StoryReader.m_dLoadAngle = m_Angles.Angle(i);
  int nStep = m_aLoadSteps[e].nStep;
  m_StoryReader.GetDFT4PV(comb, nStep, out, 0);
}

void CTBPostStDrftPO::GetRecordTexts(CString* pTexts) {
  const bool bHave = IdentityTexts(pTexts);
  const T_DRFT_BASE& b = m_CurRec.block[0];
  if (bHave) {
    pTexts[4] = b.strStep;
    TBResultColumns::SetReal(pTexts[5], b.dDrift);
    pTexts[6] = DriftAngleText(b.dAngle);
    pTexts[7] = AllowableText(m_CurRec.dAllowX);
    // The reader's check decides.
    pTexts[8] = b.nNG ? "NG" : "OK";
  } else {
    for (int k = 4; k <= 8; ++k) pTexts[k] = "-";
  }
  OrderTexts(pTexts, kOrderField_StDrftPO, kSeqField_StDrftPO);
}

void CTBPostStDrftPO::ApplyActiveLoadCases(TB_ACTIVE_PARAM* p) {
  CTBPostStDrftHistory::ApplyActiveLoadCases(p);
  TBPushoverAngles::SingleResults(m_aValueTypes);
}

void CTBPostStDrftPO::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeStoryCell(nRow, nCol, style, kLoadField_StDrftPO, kRemarkField_StDrftPO, "NG");
}

void CTBPostStDrftPO::AfterSetRecCount() {
  if (m_pCore) m_pCore->InsertPrePostRows(1 + m_Angles.Count(), 0);
}

void CTBPostStDrftPO::AfterRedrawTable() {
  TBStoryFrame::DrawDescriptionRow(m_pCore, 0, "IDS_TB_POSTDISP_PRESS_MOUSE_Drift_Ang_TH", 30, true, true);
  m_Angles.Draw(m_pCore);
}

void CTBPostStDrftPO::OnEvent(T_TB_EVENT_D* pEvent) {
  if (!m_Angles.Apply(m_pCore, pEvent)) return;
  FillKeyList(m_aRecordKeys);
  m_pCore->GetRecCtrl()->DisplayRecords();
}

void CTBPostStDrftPO::ActiveMakeCustom(TB_ACTIVE_PARAM* p) {
  CWaitCursor wait;
  if (p && m_bPOSteps) m_aSteps.Copy(p->steps.chosen);
  m_Angles.Rebuild(m_pDoc ? m_pDoc : CDBDoc::m_pDBDoc, m_aLoadKeys);
  m_aRecordKeys.SetSize(0);
  FillKeyList(m_aRecordKeys);
}

int CTBPostStDrftPO::FillActiveCustom(TB_ACTIVE_PARAM* p) {
  if (!p) return 1;
  p->showSteps = 1;
  p->steps.caption = CMsgDll::LoadStr("IDS_TB_POST_STEP_OUTPUT_NO");
  for (int j = 0; j < m_aLoadSteps.GetSize(); ++j) p->steps.chosen.Add(m_aLoadSteps[j].nStep);
  p->stories.defaultMode = 4;
  return 1;
}
