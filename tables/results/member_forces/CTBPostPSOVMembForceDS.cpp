/*
 * Adds the step dimension to the nonlinear member-force frame. Loading a record selects its case
 * at the chosen step, reads the forces into the image that step calls for and decides whether the
 * rows show; BeginTexts then prepares the case name, envelope label and multiplier that the text
 * writers use. Steps are judged against the controller's maximum step, so the same chosen number
 * can be an output step or an envelope. The chosen steps in m_aSteps come from the selection
 * dialog and go back to it.
 */
#include "tables/results/member_forces/CTBPostPSOVMembForceDS.h"

#include "CClassIlpm.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "framework/TBCellText.h"
#include "tables/results/member_forces/CTBPostMembForceDS.h"

namespace {

// A step is a count: no unit (20 the step class of the record fields).
const TBNLSecondColumn kStepColumn_PSOVMembForceDS = {"IDS_TB_POSTDISP_Step", 20, {2, 2, 3, 80}, {2, 2, 0, 60}};

// The value type whose image the template's reader fills for a slot.
constexpr int kValueTypeOfSlot_PSOVMembForceDS[3] = {1, -1, 0};

}  // namespace

const TBNLSecondColumn& CTBPostPSOVMembForceDS::StepColumn() { return kStepColumn_PSOVMembForceDS; }

void CTBPostPSOVMembForceDS::PsovForcePrefItems(CArray<STBPrefItem>* pItems) {
  AppendPrefItems(pItems, kStepColumn_PSOVMembForceDS);
}

CTBPostPSOVMembForceDS::CTBPostPSOVMembForceDS(const TBTHNLLayout& layout)
    : CTBPostTHNLMembForceDS(layout, kStepColumn_PSOVMembForceDS) {
  m_bStepList = 1;
}

// Without a database m_pPolc stays null, and LoadResultRecord then answers 0 for every record.
int CTBPostPSOVMembForceDS::Initialize(CTBCore* pCore) {
  CTBPostTHNLMembForceDS::Initialize(pCore);
  DB_CDataBase* pDB = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  m_pPolc = pDB ? pDB->Get<CClassPPolc>() : nullptr;
  return 1;
}

int CTBPostPSOVMembForceDS::GetResultRecordCount() {
  return (int)m_aKeys2.GetSize() * (int)m_aSteps.GetSize() * (int)m_aLoadKeys.GetSize();
}

// With 2 members, 3 steps and 2 cases, record 8 has step index 7 % 3 = 1, member index (7 / 3) % 2
// = 0 and case index 7 / 6 = 1.
BOOL CTBPostPSOVMembForceDS::RecordAt(int n, UINT& nMemb, int& nCase, int& nStepIx) const {
  const int M = (int)m_aKeys2.GetSize(), S = (int)m_aSteps.GetSize(), L = (int)m_aLoadKeys.GetSize();
  if (n < 1 || M == 0 || S == 0 || L == 0 || n > M * S * L) return FALSE;
  nStepIx = (n - 1) % S;
  nMemb = m_aKeys2[((n - 1) / S) % M];
  nCase = (n - 1) / (M * S);
  return TRUE;
}

BOOL CTBPostPSOVMembForceDS::CurrentRecord(UINT& nMemb, int& nEntry) const {
  int s = 0;
  return RecordAt(m_nCurRec, nMemb, nEntry, s);
}

// For a maximum step of 10, steps up to 11 give slot 0, 12 gives 1, 13 gives 2 and 14 gives -1.
int CTBPostPSOVMembForceDS::SlotOf(int nStep, int nMaxStep) {
  if (nStep <= nMaxStep + 1) return 0;
  if (nStep == nMaxStep + 2) return 1;
  if (nStep == nMaxStep + 3) return 2;
  return -1;
}

// With nMaxStep 10 and nCaseSteps 7, steps 1 to 7 show, 8 to 10 do not, and 11 to 13 show only
// when bShared is false.
bool CTBPostPSOVMembForceDS::StepShown(int nStep, int nMaxStep, int nCaseSteps, bool bShared) {
  if (nStep <= nCaseSteps) return true;
  return !bShared && nStep > nMaxStep && nStep <= nMaxStep + 3;
}

void CTBPostPSOVMembForceDS::StepText(CString& out, const char* lpszEnvelopeKey, double dStep, int nFactor) {
  // The cast applies before the product: 2.9 with a factor of 5 gives 10, not 14.
  const long long nStep = (long long)dStep * nFactor;
  if (lpszEnvelopeKey) {
    out = GetEnvelopeStepLabel(lpszEnvelopeKey, nStep);
    return;
  }
  out.Empty();
  TBCellText::AppendInt(out.str(), nStep);
}

int CTBPostPSOVMembForceDS::LoadResultRecord(int n) {
  UINT nMemb = 0;
  int l = 0, s = 0;
  if (!RecordAt(n, nMemb, l, s)) return 0;
  m_nCurRec = n;
  ClearImages();
  m_nStepIx = s;
  const int e = m_aSteps[s];
  const UINT nKey = m_aLoadKeys[l];
  // The block's rows: the first of them, one per chosen part, when shown.
  const int k = (int)m_aParts.GetSize();
  auto rows = [&](bool bShow) {
    ROWCOL nRow = 0, nCol = 0;
    if (m_pCore && m_pCore->GetRecCtrl()->GetRecFldRowCol(n, 1, nRow, nCol))
      CTBPostMembForceDS::SetRowStates(m_pCore, nRow, m_layout.nRows,
                                       [&](int r) -> BOOL { return !bShow || r >= k; });
  };
  // Hiding first means that each later return of 0 leaves the block hidden; only the last step
  // shows it again.
  rows(false);
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  if (!pPost) return 0;
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, m_aLoadTypes[l], nKey, comb);
  // The flag must be set before the selection, as the linear tables clear it on the same
  // controller.
  pPost->m_nNonlinearResult = 1;
  pPost->SelectLoadComb(comb, e, 0);
  const int v = pPost->GetMaxStep_PO(), D = pPost->GetCaseStep_PO(nKey);
  // Past the envelope steps nothing is read; the member must still be
  // readable.
  const int nSlot = SlotOf(e, v);
  // Slot -1 must not index the value-type table, so such a step only prepares the member.
  if (!(nSlot >= 0 ? ReadCase(pPost, nMemb, kValueTypeOfSlot_PSOVMembForceDS[nSlot]) : PrepareCase(nMemb))) return 0;
  T_PPOLC_D rec;
  if (!m_pPolc || !m_pPolc->Get(nKey, rec)) return 0;
  // A record whose step does not show still answers 1; it is loaded, with its rows left hidden.
  if (StepShown(e, v, D, rec.nSetting != 0)) rows(true);
  return 1;
}

void CTBPostPSOVMembForceDS::BeginTexts(int i) {
  // The step of the record as the chosen steps stand now (a selection may
  // have come since it was loaded).
  UINT nMemb = 0;
  int l = 0;
  RecordAt(m_nCurRec, nMemb, l, m_nStepIx);
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  const int v = pPost ? pPost->GetMaxStep_PO() : 0;
  const int e = m_aSteps[m_nStepIx];
  m_pszEnvelope = e == v + 1   ? "IDS_TB_max_"
                  : e == v + 2 ? "IDS_TB_min_"
                  : e == v + 3 ? "IDS_TB_abs_max_"
                               : nullptr;
  // Cleared first, so a failed read cannot leave the previous case's name or multiplier in use.
  m_TextCase = T_PPOLC_D();
  if (m_pPolc) m_pPolc->Get(m_aLoadKeys[i], m_TextCase);
  T_ILPM_D shared;
  CClassIlpm* pIlpm = m_pMDBCtrl ? m_pMDBCtrl->GetModelDB()->Get<CClassIlpm>() : nullptr;
  if (!pIlpm || !pIlpm->Get(CClassIlpm::RECORD_KEY, shared)) shared.Initialize();
  m_nFactor = m_TextCase.nSetting ? shared.nStepFactor : m_TextCase.nStepFactor;
}

int64_t CTBPostPSOVMembForceDS::LoadOrder(int i) const {
  // The value type is fixed at 0, so the key depends on the load key and load type alone.
  return MakeResultKey((int)m_aLoadKeys[i], (int)m_aLoadTypes[i], 0);
}

// A null p empties the step list, which brings the record count to 0.
void CTBPostPSOVMembForceDS::ActiveMakeCustom(TB_ACTIVE_PARAM* p) {
  CTBPostTHNLMembForceDS::ActiveMakeCustom(p);
  m_aSteps.RemoveAll();
  if (p)
    for (int i = 0; i < p->steps.chosen.GetSize(); ++i) m_aSteps.Add(p->steps.chosen[i]);
}

// Unlike ActiveMakeCustom, this needs a valid p.
int CTBPostPSOVMembForceDS::FillActiveCustom(TB_ACTIVE_PARAM* p) {
  p->showSteps = 1;
  p->steps.caption = CMsgDll::LoadStr("IDS_TB_POST_STEP_OUTPUT_NO");
  // The dialog ticks the steps the list holds; a step already there stays
  // once.
  for (int i = 0; i < m_aSteps.GetSize(); ++i) {
    bool bThere = false;
    for (int j = 0; j < p->steps.chosen.GetSize() && !bThere; ++j) bThere = p->steps.chosen[j] == m_aSteps[i];
    if (!bThere) p->steps.chosen.Add(m_aSteps[i]);
  }
  return 1;
}
