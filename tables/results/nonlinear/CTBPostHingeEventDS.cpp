/*
 * Builds the table of hinge yields: a row names a hinge and a load case, then shows for six
 * components the step (pushover, two levels) or time (history, three levels) of yielding, and ends
 * in two hidden sort fields. FillKeyList narrows the members to those with hinges, counts the
 * hinges and reads one list a load case. LoadResultRecord turns a record number into a case and a
 * hinge and copies that entry to m_ylstWork, which GetRecordTexts formats, so it has to run first.
 * Header, record fields, styles, texts and column hiding share one layout, with yield level g's
 * six columns starting at kLeading + 1 + 6g.
 */
#include "tables/results/nonlinear/CTBPostHingeEventDS.h"

#include <set>

#include "CClassPMemb.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "tables/results/TBResultColumns.h"
#include "tables/results/TBThisResults.h"

namespace {

constexpr const char* kLeadingKeys_HingeEventDS[CTBPostHingeEventDS::kLeading] = {
    "IDS_TB_POSTDISP_Story", "IDS_TB_POSTDISP_Memb", "IDS_TB_PO_TYPE", "IDS_TB_IEHG_LOCATION", "IDS_TB_IEHG_LOAD"};
constexpr int kLeadingKinds_HingeEventDS[CTBPostHingeEventDS::kLeading] = {3, 1, 3, 3, 3};
constexpr STBPrefItem kLeadingPrefs_HingeEventDS[CTBPostHingeEventDS::kLeading] = {
    STBPrefItem(3, 0, 0, 50), STBPrefItem(1, 2, 0, 45), STBPrefItem(3, 0, 0, 60), STBPrefItem(3, 0, 0, 60),
    STBPrefItem(3, 0, 0, 90)};
constexpr const char* kCompKeys_HingeEventDS[6] = {"IDS_TB_Dx", "IDS_TB_Dy", "IDS_TB_Dz",
                                                   "IDS_TB_Rx", "IDS_TB_Ry", "IDS_TB_Rz"};
constexpr const char* kCompNames_HingeEventDS[6] = {"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"};
constexpr const char* kStepLevelKeys_HingeEventDS[2] = {"IDS_TB_IEHG_FIRST_YIELD", "IDS_TB_IEHG_SECOND_YIELD"};
constexpr const char* kTimeLevelKeys_HingeEventDS[3] = {"IDS_TB_FIRST_YIELD_TIME", "IDS_TB_SECOND_YIELD_TIME",
                                                        "IDS_TB_THIRD_YIELD_TIME"};
constexpr const char* kOrderKeys_HingeEventDS[2] = {"IDS_TB_POSTDISP_Load_Order", "IDS_TB_POSTDISP_Level_Order"};

// A pushover names a component by its message key, a history by its bare
// name.
CString CompTitle_HingeEventDS(bool bPushover, int k) {
  return bPushover ? CMsgDll::LoadStr(kCompKeys_HingeEventDS[k]) : CString(kCompNames_HingeEventDS[k]);
}
// The level index must fit the analysis: 0 or 1 for a pushover, 0 to 2 for a history.
const char* LevelKey_HingeEventDS(bool bPushover, int g) {
  return bPushover ? kStepLevelKeys_HingeEventDS[g] : kTimeLevelKeys_HingeEventDS[g];
}

}  // namespace

CTBPostHingeEventDS::CTBPostHingeEventDS(int nKind, const TBHingeAnalysis& analysis, const TBHingeMemberKind& kind)
    : m_analysis(analysis), m_kind(kind) {
  m_nKind = nKind;
  m_nKeyType = 3;
  // One of the two flags is set, according to the analysis. ActiveMakeCustom tests the same flag
  // and does nothing when it is off.
  if (analysis.IsPushover()) m_bPOSteps = 1;
  else m_bNLSteps = 1;
  m_bDlgPending = 1;
  m_bSameKindOnly = 1;
  // The dialog's members: the kind's types without transfer girders.
  for (int i = 0; i < kind.nTypeCount; ++i)
    if (kind.nTypes[i] != 204) m_aMembTypes.Add(kind.nTypes[i]);
  m_ylstWork.Initialize();
}

CTBPostHingeEventDS::~CTBPostHingeEventDS() = default;

void CTBPostHingeEventDS::AppendPrefItems(const TBHingeAnalysis& analysis, CArray<STBPrefItem>* pItems) {
  if (!pItems) return;
  for (const STBPrefItem& p : kLeadingPrefs_HingeEventDS) pItems->Add(p);
  const bool bPushover = analysis.IsPushover();
  // Twelve yield columns for a pushover and eighteen for a history; with the five leading and two
  // order fields the list comes to 19 or 25 items.
  const int nYields = 6 * (bPushover ? 2 : 3);
  for (int i = 0; i < nYields; ++i) pItems->Add(bPushover ? STBPrefItem(2, 2, 0, 50) : STBPrefItem(2, 2, 4, 60));
  pItems->Add(STBPrefItem(1, 2, 0, 0));
  pItems->Add(STBPrefItem(2, 2, 0, 0));
}

int CTBPostHingeEventDS::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRecordNo = 0;
  m_nCurLoadKey = 0;
  m_aStoryKeys.RemoveAll();
  m_aFurtherKeys.RemoveAll();
  // Makes the next GetRecordKeys read the member list from the database again.
  m_bKeyCache = 0;
  m_aCustomLabels.RemoveAll();
  m_aCustomAll.RemoveAll();
  m_aCustomChosen.RemoveAll();
  m_ylstWork.Initialize();
  // Without the lists LoadResultRecord returns 0, so no record can be loaded until FillKeyList has
  // read them anew.
  m_pCaseYlst.reset();
  return 1;
}

void CTBPostHingeEventDS::BuildColumnHeader() {
  CTBColHdr* pHdr = m_pCore->GetColHdr();
  const bool bPO = Pushover();
  const int F = FieldCount();
  pHdr->SetRowColCount(2, F);
  for (int c = 1; c <= kLeading; ++c) {
    pHdr->SetTitle(1, c, CMsgDll::LoadStr(kLeadingKeys_HingeEventDS[c - 1]), 0);
    pHdr->SetGroup(1, c, 2, c);
  }
  for (int g = 0; g < YieldLevels(); ++g) {
    // The first column of level g: g = 1 gives 5 + 1 + 6 = 12, and its group covers columns 12 to
    // 17 in the upper header row.
    const int c0 = kLeading + 1 + 6 * g;
    pHdr->SetGroup(1, c0, 1, c0 + 5);
    pHdr->SetTitle(1, c0, CMsgDll::LoadStr(LevelKey_HingeEventDS(bPO, g)), 0);
    for (int k = 0; k < 6; ++k) pHdr->SetTitle(2, c0 + k, CompTitle_HingeEventDS(bPO, k), 0);
  }
  pHdr->SetTitle(1, F - 1, CMsgDll::LoadStr(kOrderKeys_HingeEventDS[0]), 0);
  pHdr->SetTitle(1, F, CMsgDll::LoadStr(kOrderKeys_HingeEventDS[1]), 1);
}

void CTBPostHingeEventDS::DeclareRecordFields() {
  CTBRecHdr* pRec = m_pCore->GetRecHdr();
  const bool bPO = Pushover();
  // Yields are declared as kind 1 for a pushover's step numbers and kind 2 for a history's times.
  const int F = FieldCount(), nYieldKind = bPO ? 1 : 2;
  for (int c = 1; c <= kLeading; ++c)
    pRec->AddFld(1, c, CMsgDll::LoadStr(kLeadingKeys_HingeEventDS[c - 1]), kLeadingKinds_HingeEventDS[c - 1], 0);
  // The remainder finds the component again from the field number: field 13 gives (13 - 5 - 1) % 6
  // = 1, the second component. A component's title therefore repeats from level to level.
  for (int f = kLeading + 1; f <= F - 2; ++f)
    pRec->AddFld(1, f, CompTitle_HingeEventDS(bPO, (f - kLeading - 1) % 6), nYieldKind, 0);
  pRec->AddFld(1, F - 1, CMsgDll::LoadStr(kOrderKeys_HingeEventDS[0]), 1, 0);
  pRec->AddFld(1, F, CMsgDll::LoadStr(kOrderKeys_HingeEventDS[1]), 2, 1);
  pRec->EndAdd();
  CTBStyleCtrl* pStyle = m_pCore->GetStyleCtrl();
  for (int c = 1; c <= kLeading; ++c) {
    const char* pszKey = c == 4 ? "IDS_TB_IEHG_LOCATION2" : kLeadingKeys_HingeEventDS[c - 1];
    pStyle->AddCol(CMsgDll::LoadStr(pszKey), kLeadingKinds_HingeEventDS[c - 1], CTBCore::GridColOf(c));
  }
  for (int f = kLeading + 1; f <= F - 2; ++f)
    pStyle->AddCol(CompTitle_HingeEventDS(bPO, (f - kLeading - 1) % 6), nYieldKind, CTBCore::GridColOf(f));
}

int CTBPostHingeEventDS::UserDefinedInit() {
  TBThisResults::SetHeaderHeights(m_pCore, 30, 25);
  const int F = FieldCount();
  CGXStyle common;
  common.SetControl(GX_IDS_CTRL_STATIC).SetReadOnly(TRUE);
  if (Pushover()) common.SetHorizontalAlignment(DT_RIGHT).SetVerticalAlignment(DT_VCENTER);
  // The common style is laid over the whole width first; the narrower ones that follow set further
  // properties on top of it.
  TBResultColumns::StyleColumns(m_pCore, 1, F, common);
  CGXStyle text;
  text.SetHorizontalAlignment(DT_LEFT);
  TBResultColumns::StyleColumns(m_pCore, 1, 1, text);
  // Starts at column 3 so that the member number in column 2 is not left-aligned with the texts
  // around it.
  TBResultColumns::StyleColumns(m_pCore, 3, kLeading, text);
  CGXStyle whole;
  whole.SetFormat(GX_FMT_FIXED).SetPlaces(0);
  TBResultColumns::StyleColumns(m_pCore, 2, 2, whole);
  // The yield columns: whole steps, or times to 4 places.
  CGXStyle yields;
  yields.SetPlaces(Pushover() ? 0 : 4);
  TBResultColumns::StyleColumns(m_pCore, kLeading + 1, F - 2, yields);
  TBResultColumns::StyleColumns(m_pCore, F - 1, F, whole);
  // The order columns are hidden but still filled, because the sort below works on them.
  m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(F - 1), CTBCore::GridColOf(F), 1);
  TBResultColumns::ApplyTablePreference(m_pCore, RegisteredName());
  CTBSort* pSort = m_pCore->GetSort();
  if (Pushover()) {
    // Case key, the highest story first, member, location.
    pSort->AddSortInfo(F - 1, 1);
    pSort->AddSortInfo(F, 0);
    pSort->AddSortInfo(2, 1);
    pSort->AddSortInfo(4, 1);
  } else {
    // Level (highest first), member, load order, case name, location.
    pSort->AddSortInfo(F, 0);
    pSort->AddSortInfo(2, 1);
    pSort->AddSortInfo(F - 1, 1);
    pSort->AddSortInfo(5, 1);
    pSort->AddSortInfo(4, 1);
  }
  return 1;
}

void CTBPostHingeEventDS::ResetComponents() {
  m_aCustomLabels.RemoveAll();
  m_aCustomAll.RemoveAll();
  m_aCustomChosen.RemoveAll();
  // The labels and the numbers are added in step, so a label and its component share an index.
  // Components 0, 4 and 5 start chosen. Only the lists change here; the columns follow when
  // ApplyYieldVisibility runs.
  for (int k = 0; k < 6; ++k) {
    m_aCustomLabels.Add(CString(kCompNames_HingeEventDS[k]));
    m_aCustomAll.Add(k);
    if (k == 0 || k == 4 || k == 5) m_aCustomChosen.Add(k);
  }
}

void CTBPostHingeEventDS::MakeRecords() {
  // The member's own key list is passed in, so the narrowing to hinged members happens in place.
  FillKeyList(m_aRecordKeys);
  ResetComponents();
}

void CTBPostHingeEventDS::UpdateUnit() {
  if (Pushover()) MakeRecordsPlain();
  else MakeRecords();
}

void CTBPostHingeEventDS::FillKeyList(CArray<UINT>& keys) {
  // The keys are narrowed even when the next line returns early.
  const int n = m_analysis.AssignedMembers(m_pMDBCtrl, m_kind, keys);
  // With no story or load case chosen, the count and lists of the last load stay as they are.
  // GetResultRecordCount still gives 0 then, as it looks at the stories and cases itself.
  if (m_aStoryKeys.IsEmpty() || n < 1 || m_aLoadKeys.IsEmpty()) return;
  // The -1 asks for the hinges of every component. The count sets how many records a load case
  // has, whatever the length of its list.
  m_nHingeCount = m_analysis.FilteredHingeCount(m_pMDBCtrl, m_aStoryKeys, keys, -1);
  m_pCaseYlst.reset();
  if (m_nHingeCount <= 0) return;
  const int C = (int)m_aLoadKeys.GetSize();
  // One list a load case, in the order of m_aLoadKeys, so that a case's index also finds its list.
  m_pCaseYlst = std::make_unique<std::vector<CArray<N_YLST_D>>>((size_t)C);
  for (int i = 0; i < C; ++i) {
    // The value types may be fewer than the load keys; a case without one takes 0.
    const int nValueType = i < m_aValueTypes.GetSize() ? m_aValueTypes[i] : 0;
    // A fresh reader for each case, so that no selection carries over from the case before.
    CNonlinearResult r;
    r.SetSelectedStor(m_aStoryKeys);
    r.SetSelectedLC(m_analysis.nLoadType, m_aLoadKeys[i], m_analysis.ReadValueType(nValueType));
    r.SetSelectedMemb(keys);
    r.SetParam(2, m_kind.nKindCode);
    r.GetYLST((*m_pCaseYlst)[(size_t)i]);
  }
}

int CTBPostHingeEventDS::GetResultRecordCount() {
  if (m_aRecordKeys.IsEmpty() || m_aStoryKeys.IsEmpty()) return 0;
  // The product is an upper bound: 4 hinges and 3 cases give 12 record numbers, but
  // LoadResultRecord returns 0 for those a short list does not fill.
  return m_nHingeCount * (int)m_aLoadKeys.GetSize();
}

int CTBPostHingeEventDS::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  // Kept because GetRecordTexts works out the case's index from it again for a history's load
  // order.
  m_nCurRecordNo = n;
  const int C = (int)m_aLoadKeys.GetSize(), H = m_nHingeCount;
  if (m_aStoryKeys.IsEmpty() || m_aRecordKeys.IsEmpty() || C < 1 || H < 1 || !m_pCaseYlst) return 0;
  const std::vector<CArray<N_YLST_D>>& lists = *m_pCaseYlst;
  // For a pushover, an empty list for the first case rules out the records of all cases. A history
  // is judged by the list of the record's own case.
  if (lists.empty() || (Pushover() && lists.front().IsEmpty())) return 0;
  // The case runs fastest, so the records of one hinge follow each other. With C = 3 and H = 4,
  // record 8 gives i = 7 % 3 = 1 and h = (7 / 3) % 4 = 2: the second case and the third hinge.
  const int i = (n - 1) % C, h = ((n - 1) / C) % H;
  // A list shorter than the hinge count has no record for the positions
  // it lacks.
  if ((size_t)i >= lists.size() || h >= lists[(size_t)i].GetSize()) return 0;
  m_nCurLoadKey = m_aLoadKeys[i];
  // A copy, so the current record does not depend on the lists staying in place.
  m_ylstWork = lists[(size_t)i][h];
  return 1;
}

void CTBPostHingeEventDS::GetRecordTexts(CString* pTexts) {
  const N_YLST_D& y = m_ylstWork;
  const int F = FieldCount();
  // Fresh texts: a hinge whose type or location has no text leaves its
  // further cells empty, never another record's.
  for (int f = 0; f < F; ++f) pTexts[f].Empty();
  using TBResultColumns::SetInt;
  pTexts[0] = y.strStoryName;
  SetInt(pTexts[1], y.nMembNo);
  switch (y.nHingeType) {
    case 0:
      pTexts[2] = CMsgDll::LoadStr("IDS_TB_PO_M_THETA");
      // At neither end, the row keeps its story, member and type, and the rest stays empty, the
      // order cells included.
      if (y.nLocation != 0 && y.nLocation != 1) return;
      pTexts[3] = CMsgDll::LoadStr(y.nLocation == 0 ? "IDS_TB_PHGE_PROP_IEnd" : "IDS_TB_PHGE_PROP_JEnd");
      break;
    case 1:
      pTexts[2] = CMsgDll::LoadStr("IDS_TB_PO_M_PHI");
      // The location is written as a number with the position text directly behind it, unlike the
      // other types, which have a fixed text.
      pTexts[3].Format("%d%s", y.nLocation, CMsgDll::pfuncLoadStr("IDS_TB_PO_POS", 0));
      break;
    case 2:
      pTexts[2] = CMsgDll::LoadStr("IDS_TB_RESULTVIEW_PO_TRUSS");
      pTexts[3] = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Center");
      break;
    default: return;
  }
  pTexts[4] = y.strLoadName;
  const double* levels[3] = {y.dFirstYield, y.dSecondYield, y.dThirdYield};
  const bool bPO = Pushover();
  for (int g = 0; g < YieldLevels(); ++g)
    for (int k = 0; k < 6; ++k) {
      // Cells count from 0: level g = 1 and component k = 2 go to cell 5 + 6 + 2 = 13, which is
      // field 14.
      CString& cell = pTexts[kLeading + 6 * g + k];
      const double v = levels[g][k];
      // Exactly -1 is shown as a dash; any other value, zero included, is written as a number.
      if (v == -1.0) cell = "-";
      else if (bPO) SetInt(cell, (long long)v);  // truncated toward zero
      else cell.Format("%f", v);
    }
  if (bPO) {
    // A pushover orders by the bare case key, a history by one number made from key, load type and
    // value type.
    SetInt(pTexts[F - 2], m_nCurLoadKey);
  } else {
    const int C = (int)m_aLoadKeys.GetSize();
    // The same remainder as in LoadResultRecord, so the type and value type belong to the loaded
    // case. The test on C avoids a division by zero.
    const int i = C > 0 ? (m_nCurRecordNo - 1) % C : 0;
    const UINT nType = i < m_aLoadTypes.GetSize() ? m_aLoadTypes[i] : (UINT)m_analysis.nLoadType;
    const int nValueType = i < m_aValueTypes.GetSize() ? m_aValueTypes[i] : 0;
    pTexts[F - 2].Format("%ld", (long)MakeResultKey((int)m_nCurLoadKey, (int)nType, nValueType));
  }
  // The format pads to 15 places and keeps six significant digits: 1234567 becomes 1.23457e+06, so
  // levels that differ only beyond the sixth digit get the same text.
  pTexts[F - 1].Format("%15g", y.dLevel);
}

void CTBPostHingeEventDS::FilterKeyList(CArray<UINT>* pKeys) {
  if (!pKeys) return;
  std::set<UINT> types;
  for (int i = 0; i < m_aMembTypes.GetSize(); ++i) types.insert(m_aMembTypes[i]);
  CClassPMemb memb;
  const bool bMemb = m_pMDBCtrl && memb.ConnectToDB(m_pMDBCtrl->GetDBPost());
  T_PMEMB_D m;
  // Runs from the end so that removing a key does not shift those still to be visited.
  for (int i = (int)pKeys->GetSize() - 1; i >= 0; --i) {
    // A member that cannot be read is kept; without a database connection the list therefore stays
    // whole.
    if (!bMemb || !memb.Get((*pKeys)[i], m)) continue;
    // An empty type list accepts nothing, so every member that can be read is removed.
    if (!types.empty() && types.count((UINT)m.nType)) continue;
    pKeys->RemoveAt(i);
  }
}

void CTBPostHingeEventDS::GetRecordKeys(CArray<UINT>& keys) {
  // After the first call the record keys are the answer, so the narrowing done by FillKeyList and
  // the dialog shows up here.
  if (m_bKeyCache) {
    keys.Copy(m_aRecordKeys);
    return;
  }
  keys.RemoveAll();
  CClassPMemb memb;
  const bool bMemb = m_pMDBCtrl && memb.ConnectToDB(m_pMDBCtrl->GetDBPost());
  if (bMemb) memb.GetKeyList(keys);
  T_PMEMB_D m;
  for (int i = (int)keys.GetSize() - 1; i >= 0; --i)
    if (bMemb && memb.Get(keys[i], m) && !m_kind.Accepts((UINT)m.nType)) keys.RemoveAt(i);
  // The record keys keep the hinged members; the dialog gets them all.
  m_aRecordKeys.Copy(keys);
  m_analysis.AssignedMembers(m_pMDBCtrl, m_kind, m_aRecordKeys);
  // Set last, once the record keys are filled; from then on they are handed out until Initialize
  // clears the flag.
  m_bKeyCache = 1;
}

int CTBPostHingeEventDS::FillActiveCustom(TB_ACTIVE_PARAM* p) {
  if (!p) return 1;
  p->showStories = 1;
  p->stories.caption = CMsgDll::LoadStr("IDS_TB_POSTDISP_Story");
  p->stories.defaultMode = 4;
  p->stories.chosenKeys.Append(m_aStoryKeys);
  // This copy runs the other way from those around it: the members chosen in the dialog come into
  // the table, while the stories and components go out to the pane.
  m_aRecordKeys.Copy(p->objects.chosenKeys);
  p->showCustom = 1;
  p->custom.caption = CMsgDll::LoadStr("IDS_TB_POST_Component");
  p->custom.labels.Copy(m_aCustomLabels);
  p->custom.all.Copy(m_aCustomAll);
  p->custom.chosen.Copy(m_aCustomChosen);
  return 1;
}

void CTBPostHingeEventDS::ActiveMakeCustom(TB_ACTIVE_PARAM* p) {
  if (!p || !(Pushover() ? m_bPOSteps : m_bNLSteps)) return;
  // The stories and members must be in place before FillKeyList, which reads the first and narrows
  // the second. The columns are switched last, from the components just copied.
  m_aStoryKeys.Copy(p->stories.chosenKeys);
  m_aRecordKeys.Copy(p->objects.chosenKeys);
  m_aCustomChosen.Copy(p->custom.chosen);
  FillKeyList(m_aRecordKeys);
  ApplyYieldVisibility();
}

int CTBPostHingeEventDS::ApplyYieldVisibility() {
  bool bShown[6] = {};
  for (int i = 0; i < m_aCustomChosen.GetSize(); ++i) {
    const int v = m_aCustomChosen[i];
    // Numbers outside 0 to 5 are passed over, which keeps the index within the array; a duplicate
    // changes nothing.
    if (v >= 0 && v <= 5) bShown[v] = true;
  }
  if (!m_pCore) return 6;
  for (int k = 0; k < 6; ++k)
    for (int g = 0; g < YieldLevels(); ++g) {
      // A component is switched in every level at once: k = 4 in a history means fields 10, 16 and
      // 22. Shown columns are set as well as hidden ones, so the outcome does not depend on the
      // previous choice.
      const ROWCOL c = CTBCore::GridColOf(kLeading + 1 + 6 * g + k);
      m_pCore->GetVisibleCtrl()->HideColsByIntend(c, c, bShown[k] ? 0 : 1);
    }
  return 6;
}
