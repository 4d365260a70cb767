#include "tables/results/pushover/CTBPsovHgstDS.h"

#include "CClassIlpm.h"
#include "CClassPPolc.h"
#include "CClassPoas.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr const char* kTypeLabels_PsovHgstDS[CTBPsovHgstDS::kTypes] = {"IDS_TB_HNGE_BEAM", "IDS_TB_COMMON_Column",
                                                                       "IDS_TB_POSTDISP_Brace", "IDS_TB_BRACE_TURSS"};
constexpr const char* kLeading_PsovHgstDS[4] = {"IDS_TB_POSTDISP_Story", "IDS_TB_POSTDISP_Load_Case",
                                                "IDS_TB_POSTDISP_Step", "IDS_TB_PSOV_Element_Type"};
// Field kinds of the leading columns: the load case, step and element type
// carry texts but are declared whole numbers.
constexpr int kLeadingKinds_PsovHgstDS[4] = {3, 1, 1, 1};
constexpr const char* kOrders_PsovHgstDS[3] = {"IDS_TB_POSTDISP_Level_Order", "IDS_TB_POSTDISP_Load_Order",
                                               "IDS_TB_POSTDISP_Step_Order"};
constexpr int kOrderKinds_PsovHgstDS[3] = {2, 1, 1};
constexpr int kOrderUnits_PsovHgstDS[3] = {1, 0, 0};

}  // namespace

CTBPsovHgstDS::CTBPsovHgstDS(const TBHingeStateDesc& desc) : m_desc(desc) {
  m_nKind = desc.nKind;
  m_nKeyType = 0;
  m_bPOSteps = 1;
  m_bStepList = 1;
  m_shssWork.Initialize();
}

CTBPsovHgstDS::~CTBPsovHgstDS() = default;

int CTBPsovHgstDS::Initialize(CTBCore* pCore) {
  const int r = CTBPostDS::Initialize(pCore);
  m_nCurRecord = 0;
  m_aStoryKeys.RemoveAll();
  m_arrRecord.clear();
  m_shssWork.Initialize();
  m_pCaseShss.reset();
  return r ? 1 : 0;
}

void CTBPsovHgstDS::BuildColumnHeader() {
  CTBColHdr* pHdr = m_pCore->GetColHdr();
  const int S = m_desc.nStates, nOrder = 4 + S + 1;
  pHdr->SetRowColCount(2, ColumnCount());
  for (int c = 1; c <= 4; ++c) {
    pHdr->SetTitle(1, c, CMsgDll::LoadStr(kLeading_PsovHgstDS[c - 1]), 0);
    pHdr->SetGroup(1, c, 2, c);
  }
  pHdr->SetTitle(1, 5, CMsgDll::LoadStr("IDS_TB_PSOV_Number_Hinge_Status"), 0);
  pHdr->SetGroup(1, 5, 1, 4 + S);
  for (int g = 0; g < S; ++g) pHdr->SetTitle(2, 5 + g, CMsgDll::LoadStr(m_desc.aTitle[g]), 0);
  for (int k = 0; k < 3; ++k) {
    pHdr->SetTitle(1, nOrder + k, CMsgDll::LoadStr(kOrders_PsovHgstDS[k]), kOrderUnits_PsovHgstDS[k]);
    pHdr->SetGroup(1, nOrder + k, 2, nOrder + k);
  }
}

void CTBPsovHgstDS::DeclareRecordFields() {
  CTBRecHdr* pRec = m_pCore->GetRecHdr();
  const int S = m_desc.nStates, nOrder = 4 + S + 1;
  for (int c = 1; c <= 3; ++c)
    pRec->AddFld(1, c, CMsgDll::LoadStr(kLeading_PsovHgstDS[c - 1]), kLeadingKinds_PsovHgstDS[c - 1], 0);
  for (int t = 0; t < kTypes; ++t) {
    pRec->AddFld(t + 1, 4, CMsgDll::LoadStr(kLeading_PsovHgstDS[3]), kLeadingKinds_PsovHgstDS[3], 0);
    for (int g = 0; g < S; ++g) pRec->AddFld(t + 1, 5 + g, CMsgDll::LoadStr(m_desc.aTitle[g]), m_desc.aFieldKind[g], 0);
  }
  for (int k = 0; k < 3; ++k)
    pRec->AddFld(1, nOrder + k, CMsgDll::LoadStr(kOrders_PsovHgstDS[k]), kOrderKinds_PsovHgstDS[k],
                 kOrderUnits_PsovHgstDS[k]);
  pRec->EndAdd();
  CTBStyleCtrl* pStyle = m_pCore->GetStyleCtrl();
  for (int c = 1; c <= 4; ++c)
    pStyle->AddCol(CMsgDll::LoadStr(kLeading_PsovHgstDS[c - 1]), kLeadingKinds_PsovHgstDS[c - 1],
                   CTBCore::GridColOf(c));
  for (int g = 0; g < S; ++g)
    pStyle->AddCol(CMsgDll::LoadStr(m_desc.aTitle[g]), m_desc.aFieldKind[g], CTBCore::GridColOf(5 + g));
}

void CTBPsovHgstDS::AppendPrefItems(const TBHingeStateDesc& desc, CArray<STBPrefItem>* pItems) {
  if (!pItems) return;
  pItems->Add(STBPrefItem{3, 0, 0, 50});
  pItems->Add(STBPrefItem{3, 0, 0, 100});
  pItems->Add(STBPrefItem{3, 0, 0, 60});
  pItems->Add(STBPrefItem{3, 0, 0, 85});
  for (int g = 0; g < desc.nStates; ++g) pItems->Add(STBPrefItem{1, 2, 0, desc.nStateWidth[g]});
  pItems->Add(STBPrefItem{2, 2, 0, 0});
  pItems->Add(STBPrefItem{1, 2, 0, 0});
  pItems->Add(STBPrefItem{1, 2, 0, 0});
}

int CTBPsovHgstDS::UserDefinedInit() {
  TBResultColumns::SetHeaderHeight(m_pCore, 36);
  const int S = m_desc.nStates, nOrder = 4 + S + 1, nLast = ColumnCount();
  CGXStyle common;
  common.SetControl(GX_IDS_CTRL_STATIC)
      .SetReadOnly(TRUE)
      .SetHorizontalAlignment(DT_RIGHT)
      .SetVerticalAlignment(DT_VCENTER);
  TBResultColumns::StyleColumns(m_pCore, 1, nLast, common);
  CGXStyle left;
  left.SetHorizontalAlignment(DT_LEFT);
  TBResultColumns::StyleColumns(m_pCore, 1, 2, left);
  CGXStyle order;
  order.SetHorizontalAlignment(DT_RIGHT).SetFormat(GX_FMT_FIXED).SetPlaces(0);
  TBResultColumns::StyleColumns(m_pCore, nOrder, nLast, order);
  m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(nOrder), CTBCore::GridColOf(nLast), 1);
  TBResultColumns::ApplyTablePreference(m_pCore, RegisteredName());
  const int F = FieldCount();
  m_pCore->GetSort()->AddSortInfo(F - 1, m_desc.bLoadAscending);
  m_pCore->GetSort()->AddSortInfo(F - 2, m_desc.bLevelAscending);
  m_pCore->GetSort()->AddSortInfo(F, 1);
  return 1;
}

void CTBPsovHgstDS::MakeRecords() {
  FillKeyList(m_aRecordKeys);
  BuildStateCountRecords();
}

void CTBPsovHgstDS::FillKeyList(CArray<UINT>& keys) {
  keys.RemoveAll();
  m_aPairSteps.RemoveAll();
  for (int i = 0; i < m_aLoadSteps.GetSize(); ++i) m_aPairSteps.Add(m_aLoadSteps[i].nStep);
  // Nothing to read: the previous load stays.
  if (m_aLoadKeys.IsEmpty() || m_aStoryKeys.IsEmpty()) return;
  m_pCaseShss = std::make_unique<std::vector<CArray<N_SHSS_D>>>((size_t)m_aLoadKeys.GetSize());
  for (int j = 0; j < m_aLoadKeys.GetSize(); ++j) {
    CNonlinearResult r;
    r.SetSelectedStor(m_aStoryKeys);
    r.SetSelectedLC(17, m_aLoadKeys[j], 0);
    r.SetSelectedStep(m_aSteps);
    r.SetParam(0, m_desc.nModel);
    r.GetSHSS((*m_pCaseShss)[(size_t)j]);
  }
}

void CTBPsovHgstDS::BuildStateCountRecords() {
  m_arrRecord.clear();
  if (m_aStoryKeys.IsEmpty() || m_aLoadKeys.IsEmpty() || m_aPairSteps.IsEmpty() || !m_pCaseShss ||
      m_pCaseShss->empty() || m_pCaseShss->front().IsEmpty())
    return;
  CClassPPolc polc;
  const bool bPolc = m_pMDBCtrl && polc.ConnectToDB(m_pMDBCtrl->GetDBPost());
  T_ILPM_D shared;
  CClassIlpm* pIlpm = m_pMDBCtrl ? m_pMDBCtrl->GetModelDB()->Get<CClassIlpm>() : nullptr;
  if (!pIlpm || !pIlpm->Get(CClassIlpm::RECORD_KEY, shared)) shared.Initialize();
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  const std::vector<CArray<N_SHSS_D>>& lists = *m_pCaseShss;
  for (int i = 0; i < m_aStoryKeys.GetSize(); ++i) {
    for (int j = 0; j < m_aLoadKeys.GetSize(); ++j) {
      const UINT nKey = m_aLoadKeys[j];
      T_PPOLC_D rec;
      // A case without its record ends the building; the rows made stay.
      if (!bPolc || !polc.Get(nKey, rec)) return;
      // A story the case's list lacks has no rows of that case.
      if ((size_t)j >= lists.size() || i >= lists[(size_t)j].GetSize()) continue;
      m_shssWork = lists[(size_t)j][i];
      const int A = rec.nSetting ? shared.nStepFactor : rec.nStepFactor;
      const int m = pPost ? pPost->GetCaseStep_PO(nKey) : 0;
      for (int k = 0; k < m_aSteps.GetSize(); ++k) {
        const int s = m_aSteps[k];
        // Past the case's last step, or missing from the story's list.
        if (s > m || k >= m_shssWork.arrStep.GetSize()) continue;
        T_PSOV_HGST& row = m_arrRecord.emplace_back();
        row.dLevel = m_shssWork.dLevel;
        row.strLoadName = m_shssWork.strLoadName;
        row.strStoryName = m_shssWork.strStoryName;
        row.nLoadKey = (int)nKey;
        row.stepData = m_shssWork.arrStep[k];
        row.nStep = row.stepData.nStep;
        row.strStepName = CClassPoas::GetStepName(m, s, 0, A);
      }
    }
  }
}

int CTBPsovHgstDS::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRecord = n - 1;
  return 1;
}

void CTBPsovHgstDS::GetRecordTexts(CString* pTexts) {
  if (m_nCurRecord < 0 || m_nCurRecord >= GetResultRecordCount()) return;
  const T_PSOV_HGST& r = m_arrRecord[(size_t)m_nCurRecord];
  using TBResultColumns::SetInt;
  const int S = m_desc.nStates;
  pTexts[0] = r.strStoryName;
  pTexts[1] = r.strLoadName;
  pTexts[2] = r.strStepName;
  for (int t = 0; t < kTypes; ++t) {
    CString* row = pTexts + 3 + (1 + S) * t;
    row[0] = CMsgDll::LoadStr(kTypeLabels_PsovHgstDS[t]);
    for (int g = 0; g < S; ++g) {
      if (r.stepData.bHasType[t]) SetInt(row[1 + g], r.stepData.nStateCount[m_desc.aGroup[g]][t]);
      else row[1 + g] = "-";
    }
  }
  CString* order = pTexts + 3 + (1 + S) * kTypes;
  order[0].Format("%.15g", r.dLevel);
  order[1].Format("%ld", (long)r.nLoadKey);
  SetInt(order[2], r.nStep);
}

int CTBPsovHgstDS::FillActiveCustom(TB_ACTIVE_PARAM* p) {
  if (!m_bPOSteps || !p) return 1;
  p->showStories = 1;
  p->stories.caption = CMsgDll::LoadStr("IDS_TB_POSTDISP_Story");
  p->showSteps = 1;
  p->steps.caption = CMsgDll::LoadStr("IDS_TB_POST_STEP_OUTPUT_NO");
  FillActiveStories(p);
  // The table's chosen steps, each once (FillActiveParam may have put
  // them there already).
  p->steps.chosen.Copy(m_aSteps);
  p->stories.chosenKeys.Append(m_aStoryKeys);
  p->stories.defaultMode = 3;
  return 1;
}

void CTBPsovHgstDS::ActiveMakeCustom(TB_ACTIVE_PARAM* p) {
  if (!m_bPOSteps || !p) return;
  m_aSteps.Copy(p->steps.chosen);
  m_aStoryKeys.Copy(p->stories.chosenKeys);
  m_aRecordKeys.RemoveAll();
  FillKeyList(m_aRecordKeys);
  BuildStateCountRecords();
}
