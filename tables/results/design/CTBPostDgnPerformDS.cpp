/*
 * Supplies what the performance tables share: the member lists, the member and story texts, the
 * red ratios and the note rows above the records. GetRecordKeys builds the list of offered
 * members, ActiveMakeCustom narrows it to m_aShown, and record n is then m_aShown[n - 1]. Derived
 * tables steer this through IsOfferedType, IsTargetMember and OwnNotes. For the notes,
 * AfterSetRecCount makes the rows and AfterRedrawTable writes into them.
 */
#include "tables/results/design/CTBPostDgnPerformDS.h"

#include <cstdlib>

#include "CClassDesignParams.h"
#include "CClassPMemb.h"
#include "CClassPStor.h"
#include "CDBDoc.h"
#include "CGXStyle.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostCtrl4PerformDgn.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "tables/results/TBResultColumns.h"
#include "tables/results/design/CTBPostDgnMaxDS.h"

CTBPostDgnPerformDS::CTBPostDgnPerformDS(int nIndex) {
  m_nKind = nIndex;
  m_nKeyType = 3;
  m_bLoadCaseList = 0;
  m_bStepList = 0;
}

// A missing link in any of these chains leaves a null pointer and the call still returns 1, so the
// methods below test the pointers themselves.
int CTBPostDgnPerformDS::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  m_bNoResult = 0;
  CDataBase* pPost = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  m_pPMemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  m_pPStor = pPost ? pPost->Get<CClassPStor>() : nullptr;
  m_pPerform = m_pDoc && m_pDoc->GetPostCtrl() ? m_pDoc->GetPostCtrl()->GetPerformDgnCtrl() : nullptr;
  return 1;
}

// Levels outside 0 to 4 are all passed on as -1, so 7 and -3 give the same text.
CString CTBPostDgnPerformDS::GetPerformLevelText(int nLevel) {
  return CClassMpff::GetLevelString(nLevel >= 0 && nLevel <= 4 ? nLevel : -1);
}

void CTBPostDgnPerformDS::FillKeyList(CArray<UINT>& keys) {
  keys.RemoveAll();
  if (!m_bDlgOpened || !m_pPMemb) return;
  m_pPMemb->GetKeyList(keys);
  // Runs from the end, so that a removal does not shift keys still to be tested.
  for (int i = keys.GetSize() - 1; i >= 0; --i)
    if (!IsTargetMember(keys[i])) keys.RemoveAt(i);
}

// Filters by type only, and once. Later calls return the kept copy until m_bKeyListBuilt is
// cleared. A key whose member cannot be found stays in the list; IsTargetMember decides on it
// later.
void CTBPostDgnPerformDS::GetRecordKeys(CArray<UINT>& keys) {
  if (m_bKeyListBuilt) {
    keys.Copy(m_aRecordKeys);
    return;
  }
  keys.RemoveAll();
  if (m_pPMemb) m_pPMemb->GetKeyList(keys);
  // Without a document the list is offered as it is and not kept.
  if (!CDBDoc::m_pDBDoc) return;
  const bool bPost = m_pMDBCtrl && m_pMDBCtrl->GetDBPost();
  for (int i = keys.GetSize() - 1; i >= 0; --i) {
    const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(keys[i]) : nullptr;
    if (pm && bPost && !IsOfferedType(pm->nType)) keys.RemoveAt(i);
  }
  m_aRecordKeys.Copy(keys);
  m_bKeyListBuilt = 1;
}

// Draws on m_aRecordKeys, which must be filled by then, and keeps its order.
void CTBPostDgnPerformDS::ActiveMakeCustom(TB_ACTIVE_PARAM*) {
  m_aShown.RemoveAll();
  for (int i = 0; i < m_aRecordKeys.GetSize(); ++i)
    if (IsTargetMember(m_aRecordKeys[i])) m_aShown.Add(m_aRecordKeys[i]);
}

// Returns null when no valid record is loaded, leaving nMemb untouched. nMemb is already set when
// only the final lookup fails.
const T_PMEMB_D* CTBPostDgnPerformDS::CurrentMember(UINT& nMemb) const {
  if (m_nCurRec < 1 || m_nCurRec > m_aShown.GetSize() || !m_pPMemb) return nullptr;
  nMemb = m_aShown[m_nCurRec - 1];
  return m_pPMemb->Find(nMemb);
}

// Without story data only the member number is written; the story and sequence texts stay as the
// caller passed them.
void CTBPostDgnPerformDS::PutMemberTexts(CString* pTexts, UINT nMemb, const T_PMEMB_D& pm, int nSeqField) const {
  using namespace TBResultColumns;
  SetInt(pTexts[0], nMemb);
  if (!m_pPStor) return;
  pTexts[1] = m_pPStor->GetNameWithModule(pm.nStorK);
  SetInt(pTexts[nSeqField - 1], m_pPStor->GetSeqConsiderModule(pm.nStorK));
}

void CTBPostDgnPerformDS::PaintAboveOne(ULONG nRow, ULONG nCol, int nField, CGXStyle& style) {
  if (!m_pCore) return;
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  // Rows that belong to no record, or whose first text is not a member number, are left alone.
  if (!pTexts || (int)pTexts->size() < nField || std::atoi((*pTexts)[0].GetString()) == 0) return;
  // A dash converts to 0 and so is never coloured; a ratio of exactly 1 also stays plain.
  if (std::atof((*pTexts)[(size_t)nField - 1].GetString()) > 1.0) style.SetTextColor(RGB(255, 0, 0));
  (void)nCol;
}

// Gives at most one note per earthquake level, and none for a level that every listed case
// reaches. The message depends on whether any case reached the level: the first form takes two
// strings, the second also the reached cases. Stop reasons are matched to cases by index, and
// their list may be the shorter one.
std::vector<CString> CTBPostDgnPerformDS::LevelNotes() const {
  static constexpr const char* kLevels[3] = {"IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_FREQUENT",
                                             "IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_MID",
                                             "IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_SCARCE"};
  std::vector<CString> out;
  std::array<CPostCtrl4PerformDgn::LevelCases, 3> cases;
  if (!m_pPerform || !m_pPerform->ReadPerformLevelCases(cases)) return out;
  auto list = [](const std::vector<CString>& names) {
    CString s;
    for (size_t i = 0; i < names.size(); ++i) s += (i ? ", " : "") + names[i];
    return s;
  };
  for (int lv = 0; lv < 3; ++lv) {
    const CPostCtrl4PerformDgn::LevelCases& c = cases[(size_t)lv];
    if (c.beyond.empty()) continue;
    // Copied at once: the loader's buffers are a ring.
    const CString level = CMsgDll::LoadStr(kLevels[lv]);
    CString text;
    if (c.reached.empty())
      text.Format(CMsgDll::LoadStr("IDS_TB_POSTDGN_PERFORM_RESULT_BEYOND_ALL").GetString(), level.GetString(),
                  list(c.beyond).GetString());
    else
      text.Format(CMsgDll::LoadStr("IDS_TB_POSTDGN_PERFORM_RESULT_BEYOND").GetString(), level.GetString(),
                  list(c.beyond).GetString(), list(c.reached).GetString());
    // Why a case's curve falls short, where its analysis ended early.
    for (size_t i = 0; i < c.beyond.size() && i < c.beyondStops.size(); ++i)
      if (!c.beyondStops[i].empty()) {
        text += " ";
        text += GetStopNote(c.beyond[i], c.beyondStops[i]);
      }
    out.push_back(text);
  }
  return out;
}

std::vector<CString> CTBPostDgnPerformDS::Notes() const {
  std::vector<CString> out;
  for (const char* key : OwnNotes()) out.push_back(CMsgDll::LoadStr(key));
  for (const CString& s : LevelNotes()) out.push_back(s);
  return out;
}

// Reserves one row per note. Notes() is evaluated again when the rows are written, so both calls
// must yield the same number.
void CTBPostDgnPerformDS::AfterSetRecCount() {
  if (m_pCore) m_pCore->InsertPrePostRows((int)Notes().size(), 0);
}

void CTBPostDgnPerformDS::AfterRedrawTable() {
  if (!m_pCore) return;
  ULONG nTop = 0, nLeft = 0, nBottom = 0, nRight = 0;
  m_pCore->GetPreRecRange(nTop, nLeft, nBottom, nRight);
  // No rows stand above the records, so there is nothing to write.
  if (nTop == 0) return;
  const std::vector<CString> notes = Notes();
  // The grid refuses changes to read-only cells while this lock is on. The old state is put back
  // at the end, and the early returns come before the lock is lifted.
  const BOOL bOldLock = m_pCore->GetParam()->SetLockReadOnly(FALSE);
  m_pCore->SetRowHeight(nTop, nTop + (ULONG)notes.size(), 18, nullptr, GX_NOREDRAW);
  for (size_t i = 0; i < notes.size(); ++i) CTBPostDgnMaxDS::WriteNoteRow(m_pCore, nTop + (ULONG)i, nLeft, nRight, notes[i]);
  m_pCore->GetParam()->SetLockReadOnly(bOldLock);
}
