/*
 * Holds the selection state that result tables share and turns it into the (load case, step) pairs
 * and row labels they work from. Initialize finds the document and its controller. FillActiveParam
 * then copies the current choice into the dialog's record, and ApplyActiveParam copies the answer
 * back, rebuilds the pairs and redisplays the records. The chosen load cases sit in three parallel
 * arrays (key, type, value type), and a pair refers to them by index, so the pairs must be rebuilt
 * when those arrays change. Post tables are read through local readers connected for the one call.
 */
#include "framework/CTBPostDS.h"

#include "framework/TBCellText.h"

#include "CClassPElem.h"
#include "CClassPLcom.h"
#include "CClassPMemb.h"
#include "CClassPNode.h"
#include "CClassPMdul.h"
#include "CClassPPolc.h"
#include "CClassPStor.h"
#include "CClassPThnc.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CPostResults.h"
#include "CTBCore.h"
#include "afxui.h"

#include <map>
#include <set>

namespace {
// The value-type labels, loaded again by every construction.
CString g_strAll, g_strMin, g_strMax;

// The destination comes first; the fill and apply functions below call it in opposite directions.
template <class T>
void CopyArray(CArray<T>& to, const CArray<T>& from) {
  to.Copy(from);
}

// Every key of a post table, read through a local reader.
template <class Reader>
void PostKeys(CMDBCtrl* pCtrl, CArray<UINT>& keys) {
  // Emptied before connecting, so a missing controller or a failed connection yields an empty list
  // rather than the caller's old keys.
  keys.RemoveAll();
  Reader t;
  if (pCtrl && t.ConnectToDB(pCtrl->GetDBPost())) t.GetKeyList(keys);
}
}  // namespace

int MakePostLoadComb(CDBDoc* pDoc, UINT nLoadType, UINT nLoadKey, T_PLCOM_D& comb) {
  CPostCtrl* pPost = pDoc ? pDoc->GetPostCtrl() : nullptr;
  if (!pPost) {
    // Without a result controller the caller still gets an initialized record, not leftovers of an
    // earlier case, and the result is 0.
    comb.Initialize();
    return 0;
  }
  return pPost->MakeLoadComb(nLoadType, nLoadKey, comb);
}

CTBPostDS::CTBPostDS() {
  // GetValueTypeLabel is static and reads these shared strings, so it returns empty text until
  // some source has been constructed.
  g_strAll = CMsgDll::LoadStr("IDS_TB_POSTDISP_all");
  g_strMin = CMsgDll::LoadStr("IDS_TB_POSTDISP_min");
  g_strMax = CMsgDll::LoadStr("IDS_TB_POSTDISP_max");
}

CTBPostDS::~CTBPostDS() = default;

int CTBPostDS::Initialize(CTBCore* pCore) {
  m_pDoc = CDBDoc::m_pDBDoc;
  m_pMDBCtrl = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  // Needs m_pDoc, so it follows the document lookup. The base then binds the core with the maxima
  // already in place.
  ReadMaxSteps();
  return CTBDataSrc::Initialize(pCore);
}

void CTBPostDS::ReadMaxSteps() {
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  if (!pPost) return;
  // Each maximum is read only if its step flag is set; otherwise, or without a controller, the
  // previous value stays.
  if (m_bNLSteps) m_nMaxStepNL = pPost->GetMaxStep_NL();
  if (m_bPOSteps) m_nMaxStepPO = pPost->GetMaxStep_PO();
}

int64_t CTBPostDS::MakeResultKey(int nFirst, int nSecond, int nValueType) {
  // The cast comes before the multiplication so that a large second argument does not overflow
  // int. With first 12 and second 3, max gives 900012, min 1000012 and all 1100012, so rows sort
  // max, min, all within one second argument. Keys stay distinct as long as the first argument is
  // from 0 to 99999.
  const int64_t base = (int64_t)nFirst + (int64_t)nSecond * 300000;
  switch (nValueType) {
    case 0: return base + 200000;
    case -1: return base + 100000;
    case 1:
    case 2: return base;
    default: return 0;
  }
}

CString CTBPostDS::GetValueTypeLabel(int nValueType) {
  switch (nValueType) {
    case 0: return g_strAll;
    case 1: return g_strMax;
    case -1: return g_strMin;
    default: return CString();
  }
}

CString CTBPostDS::GetCombSideLabel(int nValueType) {
  const char* lpszKey = nValueType == 0    ? "IDS_TB_POSTVIEW__all_"
                        : nValueType == 1  ? "IDS_TB_POSTVIEW__max_"
                        : nValueType == -1 ? "IDS_TB_POSTVIEW__min_"
                                           : nullptr;
  // The opening bracket is added here, in front of the loaded text, and an unknown value type
  // gives no bracket either.
  return lpszKey ? CString("(") + CMsgDll::LoadStr(lpszKey) : CString();
}

CString CTBPostDS::GetHistorySideLabel(int nValueType) {
  return CMsgDll::LoadStr(nValueType == 1    ? "IDS_TB_RESULTVIEW__TH_max_"
                          : nValueType == -1 ? "IDS_TB_RESULTVIEW__TH_min_"
                                             : "IDS_TB_RESULTVIEW__TH_all_");
}

CString CTBPostDS::GetCaseEntrySuffix(UINT nLoadType, int nValueType) {
  if (IsLoadCombType(nLoadType)) return GetCombSideLabel(nValueType);
  // Other value types must leave before pick, which treats whatever is neither 0 nor 1 as min.
  // Value type 2, for example, gets an empty label here.
  if (nValueType != 0 && nValueType != 1 && nValueType != -1) return GetValueTypeLabel(nValueType);
  // The keys of one family by value type: all, max, min.
  auto pick = [nValueType](const char* lpszAll, const char* lpszMax, const char* lpszMin) {
    return CMsgDll::LoadStr(nValueType == 0 ? lpszAll : nValueType == 1 ? lpszMax : lpszMin);
  };
  switch (nLoadType) {
    case 5:   // linear time-history cases and load functions
    case 28:  // nonlinear time-history load functions
    case 29:  // nonlinear time-history cases
      return GetHistorySideLabel(nValueType);
    case 17:  // pushover envelopes
      return pick("IDS_TB_RESULTVIEW__PO_all_", "IDS_TB_RESULTVIEW__PO_max_", "IDS_TB_RESULTVIEW__PO_min_");
    case 9:  // summaries
      return pick("IDS_TB_POSTVIEW__SM_all_", "IDS_TB_POSTVIEW__SM_max_", "IDS_TB_POSTVIEW__SM_min_");
    // This family has no texts of its own: a bracket and a common prefix go before the same side
    // texts that GetCombSideLabel uses.
    case 18:  // pushover and time-history cases
      return CString("(") + CMsgDll::LoadStr("IDS_TB_POSTVIEW__PTLC_PT") +
             pick("IDS_TB_POSTVIEW__all_", "IDS_TB_POSTVIEW__max_", "IDS_TB_POSTVIEW__min_");
    default: return GetValueTypeLabel(nValueType);
  }
}

CString CTBPostDS::GetEnvelopeStepLabel(const char* lpszEnvelopeKey, long long nStep) {
  return GetEnvelopeStepText(CMsgDll::LoadStr(lpszEnvelopeKey), nStep);
}

CString CTBPostDS::GetEnvelopeStepText(const CString& strLabel, long long nStep) {
  CString s = strLabel;
  s += " (S";
  TBCellText::AppendInt(s.str(), nStep);
  s += ")";
  return s;
}

namespace {

// Whether a combination stands for a nonlinear time history that keeps one
// result only, which the dialog offers by its bare name.
bool IsSingleResultHistory(const T_PLCOM_D& comb) {
  // The component count is tested first, so aComp[0] is not touched on an empty combination.
  if (comb.aComp.GetSize() != 1 || comb.aComp[0].nKind != 29) return false;
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CClassPThnc thnc;
  T_PTHNC_D rec;
  return pDoc && pDoc->GetMDBCtrl() && thnc.ConnectToDB(pDoc->GetMDBCtrl()->GetDBPost()) &&
         thnc.Get(comb.aComp[0].nKey, rec) && rec.bOneResult;
}

}  // namespace

CString CTBPostDS::GetLoadCaseDisplayName(const T_PLCOM_D& comb, UINT nLoadType, int nValueType) {
  CString s = comb.strName;
  s += GetLoadTypeSuffix(nLoadType);
  // The bare name applies to value type 0 alone; max and min entries of such a history keep their
  // suffix.
  if (nLoadType == 29 && nValueType == 0 && IsSingleResultHistory(comb)) return s;
  s += GetCaseEntrySuffix(nLoadType, nValueType);
  return s;
}

CString CTBPostDS::GetStopNote(const CString& strCase, const std::string& strStop) {
  CString s;
  s.Format(CMsgDll::LoadStr("IDS_TB_POSTVIEW_CASE_STOPPED").GetString(), strCase.GetString(), strStop.c_str());
  return s;
}

std::vector<CString> CTBPostDS::GetNotes() {
  std::vector<CString> out;
  const CPostResults* pResults = m_pMDBCtrl ? m_pMDBCtrl->GetPostResults() : nullptr;
  CDataBase* pPost = pResults ? m_pMDBCtrl->GetDBPost() : nullptr;
  // Without results or a post database there is nothing to look up, and the list stays empty.
  if (!pPost) return out;
  // Read from the tables, not through the result controller: a display
  // pass asks, and the controller's call log is the reads'.
  std::set<std::pair<int, UINT>> seen;
  auto note = [&](int nKind, UINT nKey) {
    if (nKind != 17 && nKind != 29) return;
    const DBPostCase* pCase = pResults->Find(nKind, nKey);
    // The insert stands last in the test, so a case is marked as seen only when its note is about
    // to be added. The kind is part of the mark: a pushover and a history with the same key each
    // get their note.
    if (!pCase || pCase->strStop.empty() || !seen.insert({nKind, nKey}).second) return;
    out.push_back(GetStopNote(DBPostCaseName(pPost, nKind, nKey), pCase->strStop));
  };
  CClassPLcom lcom;
  const bool bLcom = lcom.ConnectToDB(pPost);
  for (int i = 0; i < m_aLoadKeys.GetSize() && i < m_aLoadTypes.GetSize(); ++i) {
    T_PLCOM_D comb;
    // A combination is opened one level deep, since note ignores components of kinds other than 17
    // and 29. A type 10 entry that cannot be read falls to the else branch, where note ignores it
    // too.
    if (m_aLoadTypes[i] == 10 && bLcom && lcom.Get(m_aLoadKeys[i], comb))
      for (int k = 0; k < comb.aComp.GetSize(); ++k) note(comb.aComp[k].nKind, comb.aComp[k].nKey);
    else
      note((int)m_aLoadTypes[i], m_aLoadKeys[i]);
  }
  return out;
}

int CTBPostDS::GetLoadCaseSelection(CArray<UINT>& keys, CArray<UINT>& types, CArray<int>& valueTypes) {
  CopyArray(keys, m_aLoadKeys);
  CopyArray(types, m_aLoadTypes);
  CopyArray(valueTypes, m_aValueTypes);
  return (int)m_aLoadKeys.GetSize();
}

int CTBPostDS::DisplayRecords() { return m_pCore ? m_pCore->GetRecCtrl()->DisplayRecords() : 0; }

int CTBPostDS::FillActiveObjects(TB_ACTIVE_PARAM* p) {
  p->showObjects = 0;
  p->showMembNames = 0;
  p->showStories = 0;
  return 1;
}

int CTBPostDS::FillActiveParam(TB_ACTIVE_PARAM* p) {
  if (m_nKeyType >= 1 && m_nKeyType <= 3) {
    p->showObjects = 1;
    p->showMembNames = 0;
    p->showStories = m_nKeyType == 3 ? m_bStoryFilter : 0;
    if (m_nKeyType == 1)
      PostKeys<CClassPNode>(m_pMDBCtrl, p->objects.allKeys);
    else if (m_nKeyType == 2)
      PostKeys<CClassPElem>(m_pMDBCtrl, p->objects.allKeys);
    else
      PostKeys<CClassPMemb>(m_pMDBCtrl, p->objects.allKeys);
    // The derived table's filter narrows the full post list, so the dialog offers only objects
    // this table accepts.
    FilterKeyList(&p->objects.allKeys);
    GetRecordKeys(p->objects.chosenKeys);
    p->objects.kind = m_nKeyType;
    if (m_nKeyType == 3) FillActiveStories(p);
  } else if (m_nKeyType == 0) {
    FillActiveObjects(p);
  }
  // The three list flags are only ever set here, not cleared; a list the table does not use keeps
  // whatever the caller put in the record.
  if (m_bLoadCaseList) {
    p->showLoadCases = 1;
    GetLoadCaseSelection(p->loadCases.chosenKeys, p->loadCases.chosenTypes, p->loadCases.chosenValueTypes);
  }
  if (m_bStepList) {
    p->showSteps = 1;
    CopyArray(p->steps.chosen, m_aSteps);
  }
  if (m_bPartList) {
    p->showParts = 1;
    CopyArray(p->parts.chosen, m_aParts);
  }
  return 1;
}

void CTBPostDS::ApplyActiveParam(TB_ACTIVE_PARAM* p) {
  CWaitCursor wait;
  ApplyActiveParts(p);
  ApplyActiveKeys(p);
  ApplyActiveLoadCases(p);
  ApplyActiveSteps(p);
  // Must follow the load-case and step copies, because the pairs index those arrays, and precede
  // the redisplay, which should see the new pairs.
  if (p->showLoadCases || p->showSteps) MakeLoadStepList();
  ActiveMakeCustom(p);
  if (m_pCore) m_pCore->GetRecCtrl()->DisplayRecords();
}

void CTBPostDS::ApplyActiveLoadCases(TB_ACTIVE_PARAM* p) {
  if (!p->showLoadCases) return;
  CopyArray(m_aLoadKeys, p->loadCases.chosenKeys);
  CopyArray(m_aLoadTypes, p->loadCases.chosenTypes);
  CopyArray(m_aValueTypes, p->loadCases.chosenValueTypes);
}

void CTBPostDS::ApplyActiveSteps(TB_ACTIVE_PARAM* p) {
  if (p->showSteps) CopyArray(m_aSteps, p->steps.chosen);
}

void CTBPostDS::ApplyActiveParts(TB_ACTIVE_PARAM* p) {
  if (p->showParts) CopyArray(m_aParts, p->parts.chosen);
}

void CTBPostDS::MakeLoadStepList() {
  if (!m_bLoadCaseList) return;
  ReadMaxSteps();
  m_aLoadSteps.RemoveAll();
  const int n = (int)m_aLoadKeys.GetSize();
  auto add = [&](int i, int s) { m_aLoadSteps.Add(T_LCIX_STEP{i, s}); };
  // Every case is crossed with every chosen step: two cases with steps 1 and 5 give (0,1), (0,5),
  // (1,1), (1,5).
  if (m_bAllSteps) {
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < m_aSteps.GetSize(); ++k) add(i, m_aSteps[k]);
    return;
  }
  if (!m_bNLSteps && !m_bPOSteps) {
    // A table without step kinds also has its chosen steps replaced by the single step 0, matching
    // the pairs.
    m_aSteps.RemoveAll();
    m_aSteps.Add(0);
    for (int i = 0; i < n; ++i) add(i, 0);
    return;
  }
  for (int i = 0; i < n; ++i) {
    // A case with no matching type entry counts as type 0 and so gets the one pair with step 0.
    const UINT nType = i < m_aLoadTypes.GetSize() ? m_aLoadTypes[i] : 0;
    if (nType == 17 && m_bPOSteps) {
      // A refusal ends the whole list, not just this case; pairs added so far remain and later
      // cases get none.
      if (!AppendPushoverSteps(i, m_aLoadKeys[i])) return;
    } else {
      add(i, 0);
    }
  }
}

BOOL CTBPostDS::AppendPushoverSteps(int i, UINT nKey) {
  // The model database holds no pushover analysis record, so an extra step
  // (above the maximum, without the extra-steps flag) cannot be matched
  // with an analysis entry and stops the building.
  const BOOL bAnalysisRead = FALSE;
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  // The last step this case reached. Say the maximum is 50, this case reached 20 and steps 10, 30
  // and 60 are chosen: 10 is added, 30 is skipped, and 60 is added only with m_bExtraSteps,
  // otherwise it returns FALSE with 10 already in the list.
  const int inc = pPost ? pPost->GetCaseStep_PO(nKey) : 0;
  for (int k = 0; k < m_aSteps.GetSize(); ++k) {
    const int s = m_aSteps[k];
    if (s <= m_nMaxStepPO) {
      if (s <= inc) m_aLoadSteps.Add(T_LCIX_STEP{i, s});
    } else if (m_bExtraSteps) {
      m_aLoadSteps.Add(T_LCIX_STEP{i, s});
    } else if (!bAnalysisRead) {
      return FALSE;
    }
  }
  return TRUE;
}

int CTBPostDS::FillStoriesOfMembers(TB_ACTIVE_PARAM* p) {
  CDataBase* pDB = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  CClassPMemb memb;
  CClassPStor stor;
  CClassPMdul mdul;
  const bool bMemb = memb.ConnectToDB(pDB), bStor = stor.ConnectToDB(pDB), bMdul = mdul.ConnectToDB(pDB);
  CArray<UINT> keys;
  if (bMemb) memb.GetKeyList(keys);
  FilterKeyList(&keys);
  std::map<UINT, CString> labelOf;
  T_PMEMB_D m;
  T_PSTOR_D st;
  T_PMDUL_D md;
  for (int i = 0; i < keys.GetSize(); ++i) {
    // A story already labelled by an earlier member is skipped, so its story and module records
    // are read once.
    if (!bMemb || !memb.Get(keys[i], m) || labelOf.count(m.nStorK)) continue;
    if (bStor && stor.Get(m.nStorK, st) && bMdul && mdul.Get(st.nMdulK, md)) {
      CString label;
      label.Format("%s : %s", (LPCSTR)md.strName, (LPCSTR)st.strName);
      labelOf[m.nStorK] = label;
    }
  }
  p->stories.labels.RemoveAll();
  p->stories.allKeys.RemoveAll();
  CArray<UINT> order;
  // The map is ordered by key, so the display order comes from this list, and labels and allKeys
  // are filled in step so that one index serves both.
  if (bStor) stor.GetKeyListReverse(order);
  for (int i = (int)order.GetSize() - 1; i >= 0; --i) {
    auto it = labelOf.find(order[i]);
    if (it == labelOf.end()) continue;
    p->stories.labels.Add(it->second);
    p->stories.allKeys.Add(order[i]);
  }
  p->stories.chosenKeys.RemoveAll();
  CArray<UINT> shown;
  GetRecordKeys(shown);
  // Several shown members may share a story; the set drops the repeats, and the walk below puts
  // the chosen stories in the same order as the offered ones.
  std::set<UINT> marked;
  for (int i = 0; i < shown.GetSize(); ++i)
    if (bMemb && memb.Get(shown[i], m)) marked.insert(m.nStorK);
  for (int i = (int)order.GetSize() - 1; i >= 0; --i)
    if (marked.count(order[i])) p->stories.chosenKeys.Add(order[i]);
  return 1;
}

void CTBPostDS::ApplyKeysWithStories(TB_ACTIVE_PARAM* p, CArray<UINT>& recordKeys) {
  if (p->showObjects) CopyArray(recordKeys, p->objects.chosenKeys);
  if (!p->showStories) return;
  std::set<UINT> chosen;
  for (int i = 0; i < p->stories.chosenKeys.GetSize(); ++i) chosen.insert(p->stories.chosenKeys[i]);
  CClassPMemb memb;
  const bool bMemb = m_pMDBCtrl && memb.ConnectToDB(m_pMDBCtrl->GetDBPost());
  // With no object list to start from, the stories alone decide, so the filter begins with every
  // member the table accepts.
  if (!p->showObjects) {
    recordKeys.RemoveAll();
    if (bMemb) memb.GetKeyList(recordKeys);
    FilterKeyList(&recordKeys);
  }
  T_PMEMB_D m;
  // Runs backwards so that RemoveAt does not shift entries still to be visited. A member that
  // cannot be read is kept, while an empty story choice removes all those that can.
  for (int i = (int)recordKeys.GetSize() - 1; i >= 0; --i) {
    if (!bMemb || !memb.Get(recordKeys[i], m)) continue;
    if (!chosen.count(m.nStorK)) recordKeys.RemoveAt(i);
  }
}

CString CTBPostDS::GetErrorText(int) { return CMsgDll::LoadStr("IDS_TB_POSTDISP_Error"); }
