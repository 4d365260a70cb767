#include "tables/results/stories/CTBPostStPOSH.h"

#include "CDBDoc.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_StPOSH[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 100}},
    {"IDS_TB_POSTDISP_Step", 3, 0, {3, 0, 0, 100}},
    // The shear is in the current force unit; its title says which.
    {"IDS_TB_POSTDISP_StoryShearForce", 2, 0, {2, 2, 4, 150}, nullptr, nullptr, nullptr, 0, DBU_FORCE},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Sequence", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_StPOSH = 7, kLoadField_StPOSH = 3, kOrderField_StPOSH = 6, kSeqField_StPOSH = 7;
// The sequence number stays visible.
constexpr TBStoryStyleSpan kStyles_StPOSH[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 4, TBStoryStyleSpan::REMARK},
    {5, 5, TBStoryStyleSpan::NUMBER, 4},
    {6, 6, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStPOSH, s_reg_StPOSH, TBResultColumns::PrefInfoOf<kColumns_StPOSH>);
static CTBPostIndexRegistration s_index_StPOSH({35}, [](int) -> CTBPostDS* { return new CTBPostStPOSH; });

CTBPostStPOSH::CTBPostStPOSH() {
  m_nKind = 35;
  m_bPOSteps = 1;
  m_bExtraSteps = 0;
  // One cache array per (case, step) pair.
  m_eEntryKind = BY_LOAD_STEP;
}

int CTBPostStPOSH::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  m_bStepList = 1;
  return 1;
}

void CTBPostStPOSH::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StPOSH); }

void CTBPostStPOSH::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_StPOSH, kFields_StPOSH); }

int CTBPostStPOSH::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 40, kFields_StPOSH, kStyles_StPOSH);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StPOSH.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kLoadField_StPOSH, 1);
  m_pCore->GetSort()->AddSortInfo(kOrderField_StPOSH, 1);
  m_pCore->GetSort()->AddSortInfo(kSeqField_StPOSH, 1);
  return 1;
}

void CTBPostStPOSH::ReadEntry(int e, CArray<T_PSHR_D>& out) {
  const int i = LoadIndexOf(e);
  out.RemoveAll();
  if (i < 0 || i >= m_aLoadKeys.GetSize()) return;
  T_PLCOM_D comb;
  MakeComb(i, comb);
  m_Reader.m_dLoadAngle = m_Angles.Angle(i);
  int nStep = m_aLoadSteps[e].nStep;
  m_Reader.GetSHR4PV(comb, nStep, out, 0);
}

void CTBPostStPOSH::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_PSHR_D* p = &m_CurRec;
  if (CurrentMissing()) p = CachedRecord(0, (int)m_aRecordKeys[(m_nCurRec - 1) / EntryCount()]);
  if (p) {
    pTexts[0] = p->strMdulName;
    pTexts[1] = p->strStorName;
  }
  pTexts[2] = LoadCaseText(i, comb);
  if (CurrentMissing()) {
    pTexts[3] = pTexts[4] = "-";
  } else {
    pTexts[3] = m_CurRec.strStep;
    SetReal(pTexts[4], m_CurRec.dShear);
  }
  SetInt(pTexts[kOrderField_StPOSH - 1], LoadOrder(i));
  SetInt(pTexts[kSeqField_StPOSH - 1], p ? p->nSeq : 0);
  EnterBand(pTexts[2]);
}

void CTBPostStPOSH::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeStoryCell(nRow, nCol, style, kLoadField_StPOSH, 0, CString());
}

void CTBPostStPOSH::AfterSetRecCount() {
  if (m_pCore) m_pCore->InsertPrePostRows(m_Angles.Count(), 0);
}

void CTBPostStPOSH::AfterRedrawTable() { m_Angles.Draw(m_pCore); }

void CTBPostStPOSH::OnEvent(T_TB_EVENT_D* pEvent) {
  if (!m_Angles.Apply(m_pCore, pEvent)) return;
  FillKeyList(m_aRecordKeys);
  m_pCore->GetRecCtrl()->DisplayRecords();
}

void CTBPostStPOSH::ApplyActiveLoadCases(TB_ACTIVE_PARAM* p) {
  CTBPostStoryDS::ApplyActiveLoadCases(p);
  TBPushoverAngles::SingleResults(m_aValueTypes);
}

void CTBPostStPOSH::ApplyLoadCaseSelection(void* pSource) {
  auto* p = static_cast<TB_ACTIVE_PARAM*>(pSource);
  if (!p) return;
  ApplyActiveLoadCases(p);
  MakeLoadStepList();
  m_aRecordKeys.SetSize(0);
  FillKeyList(m_aRecordKeys);
  if (m_pCore) m_pCore->GetRecCtrl()->DisplayRecords();
}

void CTBPostStPOSH::ActiveMakeCustom(TB_ACTIVE_PARAM*) {
  m_Angles.Rebuild(m_pDoc ? m_pDoc : CDBDoc::m_pDBDoc, m_aLoadKeys);
  m_aRecordKeys.SetSize(0);
  FillKeyList(m_aRecordKeys);
}
