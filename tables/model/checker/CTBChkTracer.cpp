// The Tracer column of the checker table: following a finding into the
// host. What each finding does is data (TBTracerCases); this file runs it.
// Commands the selections need at once are sent (handled before the call
// returns); the click's own command is posted and runs after the click.
#include "CClassMemb.h"
#include "CClassPMemb.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "GMsgOut.h"
#include "I_MainFrameBase.h"
#include "I_ModelBase.h"
#include "tables/model/checker/CTBChk.h"
#include "tables/model/checker/TBTracerCases.h"

namespace {

using namespace TBTracerCases;

void SendToMain_ChkTracer(UINT nCommand) {
  if (CWnd* pMain = AfxGetMainWnd()) pMain->SendMessage(WM_COMMAND, nCommand, 0);
}

}  // namespace

BOOL CTBChk::IsFlaggedRecordCode(int nCode) { return (nCode >= 18 && nCode <= 44) || nCode == 49; }

BOOL CTBChk::OnTracerClick(UINT nRow, UINT nCol) {
  if (nRow == 0) return TRUE;
  if (nCol != kColTracer) return CTBCommonWnd::OnClickedButtonRowCol(nRow, nCol);
  if (GetValueRowCol(nRow, nCol) == "-" || m_aRecords.GetSize() == 0) return TRUE;
  // Only rows of records follow a finding (the trailing row is none).
  const int nRecord = (int)nRow - 1;
  if (nRecord >= m_aRecords.GetSize()) return TRUE;
  if (IsFlaggedRecordCode(m_aRecords[nRecord].nCode) && m_pChecker) m_pChecker->SetTracerFlag(1);
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (!pDoc) return TRUE;
  // Tracer mode comes first: the selections below already run in it.
  pDoc->StartTracerMode();
  const UINT nCommand = GetTracerCommand(nRecord);
  if (CWnd* pMain = AfxGetMainWnd()) pMain->PostMessage(WM_COMMAND, nCommand, 0);
  return TRUE;
}

UINT CTBChk::GetTracerCommand(int nRecord) {
  if (nRecord < 0 || nRecord >= m_aRecords.GetSize() || !m_pChecker) return 0;
  // A copy: a selection may refill the table, and the record array with it.
  const T_CHECKER_BN_D rec = m_aRecords[nRecord];
  const int nType = m_pChecker->GetCurrentSelecteCheckType();
  m_pChecker->FollowFinding(rec);
  switch (CCheckerCtrl::GetCheckGroupType(nType)) {
    case 0: return GetTracerCommandLoad(nType, rec);
    case 1: return GetTracerCommandMatl(nType, rec);
    case 2: return GetTracerCommandSect(nType, rec);
    case 3: return GetTracerCommandAnal(nType, rec);
    case 4: return GetTracerCommandDgn(nType, rec);
    case 5: return GetTracerCommandEcon(nType, rec);
    default: return 0;
  }
}

UINT CTBChk::RunTracerCase(int nGroup, int nType, const T_CHECKER_BN_D& rec) {
  const Group* pGroup = GroupOf(nGroup);
  const Case* pCase = pGroup ? FindCase(*pGroup, nType, rec.nScope) : nullptr;
  if (!pCase) return 0;
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  auto record = [pDoc](UINT nCommand) {
    if (pDoc) pDoc->SetTableID4Checker((int)nCommand);
  };
  switch (pCase->eAction) {
    case Action::NONE: return 0;
    case Action::COMMAND: return pCase->nCommand;
    case Action::RECORDED: record(pCase->nCommand); return pCase->nCommand;
    case Action::MODEL_SELECTION:
      record(kCmdSelectionStart);
      SelectInModel();
      return 0;
    case Action::POST_SELECTION:
    case Action::POST_MODEL_MEMBERS:
      if (CheckPostEnabled()) {
        m_bTracerModelMembers = pCase->eAction == Action::POST_MODEL_MEMBERS;
        record(kCmdSelectionStart);
        SelectInPostModel();
      }
      return 0;
    case Action::STORY_WALLS:
      if (CheckPostEnabled()) {
        m_nTracerStorKey = rec.nKey;
        record(kCmdSelectionStart);
        SelectInPostModel();
      }
      return 0;
    case Action::ELEMENT_TYPE: return GetMemberTableCommand(rec.nKey);
    case Action::POST_MEMBER_TYPE: return GetPostMemberTableCommand(rec.nKey);
  }
  return 0;
}

UINT CTBChk::GetMemberTableCommand(UINT nMembKey) {
  T_MEMB_D memb;
  memb.Initialize();
  if (!m_pMembClass || !m_pMembClass->Get(nMembKey, memb)) return kCmdNoMemberTable;
  const UINT nCommand = ElementTableCommand(memb.nType);
  if (CDBDoc* pDoc = CDBDoc::m_pDBDoc) pDoc->SetTableID4Checker((int)nCommand);
  return nCommand;
}

UINT CTBChk::GetPostMemberTableCommand(UINT nMembKey) {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  // Without results there is no result member to open, as for a missing one.
  CDataBase* pPost = pDoc ? pDoc->GetMDBCtrl()->GetDBPost() : nullptr;
  const CClassPMemb* pPMemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  T_PMEMB_D memb;
  memb.Initialize();
  if (!pPMemb || !pPMemb->Get(nMembKey, memb)) return kCmdNoMemberTable;
  const UINT nCommand = PostMemberTableCommand(memb.nType);
  pDoc->SetTableID4Checker((int)nCommand);
  return nCommand;
}

BOOL CTBChk::CheckPostEnabled() {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (!pDoc) return FALSE;
  if (CPostCtrl* pPost = pDoc->GetPostCtrl(); pPost && pPost->IsPostEnable()) return TRUE;
  GMsgOutFormatNF(CMsgDll::LoadStr("IDS_CHK_TRACER_ENABLE_POST_MODE"));
  return FALSE;
}

void CTBChk::SelectInModel() {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (!pDoc) return;
  SendToMain_ChkTracer(kCmdSelectionStart);
  if (I_MainFrameBase* pFrame = I_MainFrameBase::GetMySelf(); pFrame && !pFrame->IsToolbarButtonChecked(kSelectionButton))
    SendToMain_ChkTracer(kCmdModelSelect);
  CArray<UINT, UINT> a1, a2, a3, a4;
  if (m_pChecker) m_pChecker->GetFilteredKey4Table(a2);
  if (CDataBase* pDB = pDoc->GetMDBCtrl()->GetModelDB()) pDB->GetViewCtrl()->Select(nullptr, a1, a2, a3, a4, 0, 0, 0);
}

void CTBChk::SelectInPostModel() {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CPostCtrl* pPost = pDoc ? pDoc->GetPostCtrl() : nullptr;
  if (!pPost || !pPost->IsPostEnable()) return;
  const int nType = m_pChecker ? (int)m_pChecker->GetCurrentSelecteCheckType() : -1;
  CArray<UINT, UINT> a1, a2, a3, a4, stories;
  if (m_pChecker) {
    m_pChecker->GetFilteredKey4Table(a4);
    m_pChecker->GetFilteredKey4Story(stories);
  }
  CDataBase* pPostDB = pDoc->GetMDBCtrl()->GetDBPost();
  if (!pPostDB) return;
  if (pDoc->IsPreMode()) pDoc->SetModePost();
  SendToMain_ChkTracer(kCmdSelectionStart);
  I_ModelBase* pModel = I_ModelBase::GetCurMySelfST();
  if (I_MainFrameBase* pFrame = I_MainFrameBase::GetMySelf()) {
    if (pFrame->IsToolbarButtonChecked(kSelectionButton)) pFrame->SetCheckToolbarButton(kSelectionButton, FALSE);
    if (pModel) pModel->HostRefreshDisplay();
  }
  if (nType == 38 || nType == 40) {
    // The traced story: its members shown in the model, its wall columns
    // selected.
    const CClassPMemb* pPMemb = pPostDB->Get<CClassPMemb>();
    CArray<UINT, UINT> storyMembers;
    if (pPMemb && pPMemb->GetKeyListInStory(m_nTracerStorKey, storyMembers, 0) > 0 && pModel)
      pModel->HostSelectByKeys(a3, storyMembers, 0);
    a4.RemoveAll();
    for (int i = 0; i < stories.GetSize(); ++i) {
      if (stories[i] != m_nTracerStorKey || !pPMemb) continue;
      CArray<UINT, UINT> walls;
      pPMemb->GetKeyListInStory(stories[i], walls, 209);
      for (int j = 0; j < walls.GetSize(); ++j) a4.Add(walls[j]);
    }
    pPostDB->GetViewCtrl()->Select(nullptr, a1, a2, a3, a4, 0, 0, 0);
    SendToMain_ChkTracer(kCmdStoryWalls);
  } else {
    if (m_bTracerModelMembers) ToResultMemberKeys(pPostDB->Get<CClassPMemb>(), a4);
    pPostDB->GetViewCtrl()->Select(nullptr, a1, a2, a3, a4, 0, 0, 0);
  }
  m_nTracerStorKey = 0;
  m_bTracerModelMembers = false;
}

void CTBChk::ToResultMemberKeys(const CClassPMemb* pPMemb, CArray<UINT, UINT>& keys) {
  // The result database keys a member by its number: a model member's key
  // it does not hold becomes that number, which the followed finding takes
  // too, so that the result view's selection keeps it.
  for (int i = 0; i < keys.GetSize(); ++i) {
    if ((pPMemb && pPMemb->Exist(keys[i])) || !m_pMembClass || !m_pMembClass->Exist(keys[i])) continue;
    keys[i] = m_pMembClass->GetMembNoByKey(keys[i]);
    if (m_pChecker) m_pChecker->AddTracedKey(keys[i]);
  }
}
