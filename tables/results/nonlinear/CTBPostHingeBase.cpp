#include "tables/results/nonlinear/CTBPostHingeBase.h"

#include <charconv>
#include <cstring>

#include "CClassIlpm.h"
#include "CClassPMemb.h"
#include "CClassPPolc.h"
#include "CClassPoas.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CNonlinearResult.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "TBTextUtil.h"
#include "afxui.h"
#include "tables/results/TBResultColumns.h"

CTBPostHingeBase::CTBPostHingeBase(const TBHingeAnalysis& analysis, const TBHingeMemberKind& kind, int nKind)
    : m_analysis(analysis), m_memberKind(kind) {
  SetKind(nKind);
  m_nKeyType = 3;
  if (analysis.IsPushover()) {
    m_bStepList = 1;
    m_bPOSteps = 1;
    m_bExtraSteps = 1;
  } else {
    m_bNLSteps = 1;
  }
  m_bDlgPending = 1;
  m_bSameKindOnly = 1;
  kind.AppendTypes(m_aMembTypes);
}

void CTBPostHingeBase::ResetHingeState() {
  m_aStoryKeys.RemoveAll();
  m_aFurtherKeys.RemoveAll();
  m_aCustomLabels.RemoveAll();
  m_aCustomAll.RemoveAll();
  m_aCustomChosen.RemoveAll();
  m_bKeyCache = 0;
}

void CTBPostHingeBase::ResetComponents() {
  m_aCustomLabels.RemoveAll();
  m_aCustomAll.RemoveAll();
  m_aCustomChosen.RemoveAll();
  CString names[6];
  int chosen[6] = {};
  GetComponentNames(names, chosen);
  for (int k = 0; k < 6; ++k) {
    m_aCustomLabels.Add(names[k]);
    m_aCustomAll.Add(k);
    if (chosen[k]) m_aCustomChosen.Add(k);
  }
}

namespace {

bool TypeOf_HingeBase(CClassPMemb& memb, bool bMemb, UINT nKey, int& nType) {
  T_PMEMB_D m;
  if (!bMemb || !memb.Get(nKey, m)) return false;
  nType = m.nType;
  return true;
}

}  // namespace

void CTBPostHingeBase::FilterKeyList(CArray<UINT>* pKeys) {
  if (!pKeys) return;
  CClassPMemb memb;
  const bool bMemb = m_pMDBCtrl && memb.ConnectToDB(m_pMDBCtrl->GetDBPost());
  for (int i = (int)pKeys->GetSize() - 1; i >= 0; --i) {
    int nType = 0;
    if (TypeOf_HingeBase(memb, bMemb, (*pKeys)[i], nType) && !m_memberKind.Accepts((UINT)nType)) pKeys->RemoveAt(i);
  }
}

void CTBPostHingeBase::GetRecordKeys(CArray<UINT>& keys) {
  if (m_bKeyCache) {
    keys.Copy(m_aRecordKeys);
    return;
  }
  keys.RemoveAll();
  CClassPMemb memb;
  const bool bMemb = m_pMDBCtrl && memb.ConnectToDB(m_pMDBCtrl->GetDBPost());
  if (bMemb) memb.GetKeyList(keys);
  for (int i = (int)keys.GetSize() - 1; i >= 0; --i) {
    int nType = 0;
    if (TypeOf_HingeBase(memb, bMemb, keys[i], nType) && !m_memberKind.Accepts((UINT)nType)) keys.RemoveAt(i);
  }
  m_aRecordKeys.Copy(keys);
  m_analysis.AssignedMembers(m_pMDBCtrl, m_memberKind, m_aRecordKeys);
  m_bKeyCache = 1;
}

int CTBPostHingeBase::FillActiveCustom(TB_ACTIVE_PARAM* p) {
  if (!p) return 1;
  p->showStories = 1;
  p->stories.caption = CMsgDll::LoadStr("IDS_TB_POSTDISP_Story");
  if (m_analysis.IsPushover()) {
    p->showSteps = 1;
    p->steps.caption = CMsgDll::LoadStr("IDS_TB_POST_STEP_OUTPUT_NO");
    for (int i = 0; i < m_aSteps.GetSize(); ++i) p->steps.chosen.Add(m_aSteps[i]);
  }
  for (int i = 0; i < m_aStoryKeys.GetSize(); ++i) p->stories.chosenKeys.Add(m_aStoryKeys[i]);
  m_aRecordKeys.Copy(p->objects.chosenKeys);
  p->stories.defaultMode = 4;
  if (HasDirectionPane()) {
    p->showCustom = 1;
    p->custom.caption = CMsgDll::LoadStr("IDS_TB_POST_DIRECTION");
    p->custom.labels.Copy(m_aCustomLabels);
    p->custom.all.Copy(m_aCustomAll);
    p->custom.chosen.Copy(m_aCustomChosen);
  }
  return 1;
}

int CTBPostHingeBase::ApplyComponentVisibility() {
  int shown[6] = {};
  for (int i = 0; i < m_aCustomChosen.GetSize(); ++i) {
    const int v = m_aCustomChosen[i];
    if (v >= 0 && v <= 5) shown[v] = 1;
  }
  if (!m_pCore) return 0;
  int r = 0;
  for (int k = 0; k < 6; ++k) r = m_pCore->GetVisibleCtrl()->HideColsByIntend(8 + 2 * k, 9 + 2 * k, shown[k] ? 0 : 1);
  return r;
}

bool CTBPostHingeBase::PrepareLoad(int nSelector, CArray<int>& steps) {
  steps.RemoveAll();
  m_hingeTexts.bRead = false;
  m_loadTexts.clear();
  m_nLocatedEntry = -1;
  const int nAssigned = m_analysis.AssignedMembers(m_pMDBCtrl, m_memberKind, m_aRecordKeys);
  if (m_aStoryKeys.GetSize() == 0 || nAssigned < 1 || m_aLoadKeys.GetSize() == 0) return false;
  m_nHingeCount = m_analysis.FilteredHingeCount(m_pMDBCtrl, m_aStoryKeys, m_aRecordKeys, nSelector);
  if (m_analysis.bSteps) {
    for (int i = 0; i < m_aLoadSteps.GetSize(); ++i) steps.Add(m_aLoadSteps[i].nStep);
    if (steps.GetSize() == 0) return false;
  }
  return m_nHingeCount >= 1;
}

void CTBPostHingeBase::SetUpReader(CNonlinearResult& reader, int i, const CArray<int>& steps, int nRequest,
                                   int nQualifier) const {
  reader.SetSelectedStor(m_aStoryKeys);
  const int nValueType = i < m_aValueTypes.GetSize() ? m_aValueTypes[i] : 0;
  reader.SetSelectedLC(m_analysis.nLoadType, m_aLoadKeys[i], m_analysis.ReadValueType(nValueType));
  reader.SetSelectedMemb(m_aRecordKeys);
  if (m_analysis.bSteps) reader.SetSelectedStep(steps);
  reader.SetParam(nRequest, nQualifier);
}

bool CTBPostHingeBase::ReadCaseSteps(int i, CaseSteps& cs) const {
  cs = CaseSteps();
  if (i < 0 || i >= m_aLoadKeys.GetSize() || !m_pMDBCtrl) return false;
  cs.nKey = m_aLoadKeys[i];
  CClassPPolc polc;
  T_PPOLC_D rec;
  if (!polc.ConnectToDB(m_pMDBCtrl->GetDBPost()) || !polc.Get(cs.nKey, rec)) return false;
  cs.bShared = rec.nSetting != 0;
  cs.nFactor = rec.nStepFactor;
  if (cs.bShared) {
    T_ILPM_D shared;
    const CClassIlpm* pIlpm = m_pMDBCtrl->GetModelDB() ? m_pMDBCtrl->GetModelDB()->Get<CClassIlpm>() : nullptr;
    if (!pIlpm || !pIlpm->Get(CClassIlpm::RECORD_KEY, shared)) shared.Initialize();
    cs.nFactor = shared.nStepFactor;
  }
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  cs.nLast = pPost ? pPost->GetCaseStep_PO(cs.nKey) : 0;
  return true;
}

bool CTBPostHingeBase::StepRow(const CaseSteps& cs, int nStep, CString& strName) {
  if (nStep > cs.nLast || (cs.bShared && nStep < 0)) return false;
  const int N = nStep >= -3 && nStep <= -1 ? cs.nLast - nStep : nStep;
  strName = CClassPoas::GetStepName(cs.nLast, N, 2, cs.nFactor);
  return true;
}

bool CTBPostHingeBase::LocateRecord(int n, int& c, int& h) const {
  const int C = (int)m_aLoadKeys.GetSize();
  if (m_aStoryKeys.GetSize() == 0 || m_aRecordKeys.GetSize() == 0 || C < 1 || m_nHingeCount < 1) return false;
  c = (n - 1) % C;
  h = ((n - 1) / C) % m_nHingeCount;
  m_nLocatedEntry = c;
  return true;
}

bool CTBPostHingeBase::LoadOrderNumber(int c, bool bBareKey, int& n) const {
  if (c < 0 || c >= m_aLoadKeys.GetSize()) return false;
  const UINT nKey = m_aLoadKeys[c];
  if (bBareKey) {
    n = (int)nKey;
    return true;
  }
  const int nType = c < m_aLoadTypes.GetSize() ? (int)m_aLoadTypes[c] : m_analysis.nLoadType;
  const int nValueType = c < m_aValueTypes.GetSize() ? m_aValueTypes[c] : 0;
  n = CTBPostDS::MakeResultKey((int)nKey, nType, nValueType);
  return true;
}

void CTBPostHingeBase::WriteLoadOrder(CString& out, int c, bool bBareKey) const {
  int n = 0;
  if (LoadOrderNumber(c, bBareKey, n)) TBResultColumns::SetInt(out, n);
}

void CTBPostHingeBase::WriteLevel(CString& out, double dLevel) const {
  // The same bits give the same text (0 and -0 do not).
  if (m_strLastLevel.IsEmpty() || std::memcmp(&dLevel, &m_dLastLevel, sizeof dLevel) != 0) {
    // std::to_chars' general form with a precision is printf's "%.6g".
    char buf[48];
    const size_t n = (size_t)(std::to_chars(buf, buf + sizeof buf, dLevel, std::chars_format::general, 6).ptr - buf);
    std::string& s = m_strLastLevel.str();
    s.assign(n < 15 ? 15 - n : 0, ' ');
    s.append(buf, n);
    m_dLastLevel = dLevel;
    m_bLastLevelNumber = TBText::ParseSortNumber(s, m_dLastLevelNumber);
  }
  out = m_strLastLevel;
}

bool CTBPostHingeBase::LevelNumber(double dLevel, double& d) const {
  if (m_strLastLevel.IsEmpty() || std::memcmp(&dLevel, &m_dLastLevel, sizeof dLevel) != 0) {
    CString scratch;
    WriteLevel(scratch, dLevel);
  }
  d = m_dLastLevelNumber;
  return m_bLastLevelNumber;
}

const CString& CTBPostHingeBase::HistoryLoadText(const CString& strName) const {
  const int c = m_nLocatedEntry;
  if (m_analysis.IsPushover() || c < 0 || c >= m_aLoadKeys.GetSize()) return strName;
  if (m_loadTexts.size() != (size_t)m_aLoadKeys.GetSize()) m_loadTexts.assign((size_t)m_aLoadKeys.GetSize(), CString());
  CString& s = m_loadTexts[(size_t)c];
  if (s.IsEmpty()) {
    // The entry as the selection dialog names it: a history that keeps
    // one result by its bare name, any other with the side chosen.
    T_PLCOM_D comb;
    comb.strName = strName;
    T_PLCOM_COMP k;
    k.nKind = 29;
    k.nKey = m_aLoadKeys[c];
    k.dFactor = 1.0;
    comb.aComp.Add(k);
    const UINT nType = c < m_aLoadTypes.GetSize() ? m_aLoadTypes[c] : (UINT)m_analysis.nLoadType;
    s = GetLoadCaseDisplayName(comb, nType, c < m_aValueTypes.GetSize() ? m_aValueTypes[c] : 0);
  }
  return s;
}

int CTBPostHingeBase::WriteHingeTexts(CString* t, int nType, int nLocation, const CString& strStory, int nMemb,
                                      const CString& strProp, const CString& strLoad,
                                      const std::vector<char>* pSkip) const {
  HingeTexts& m = m_hingeTexts;
  if (!m.bRead) {
    m.mTheta = CMsgDll::pfuncLoadStr("IDS_TB_PO_M_THETA");
    m.mPhi = CMsgDll::pfuncLoadStr("IDS_TB_PO_M_PHI");
    m.truss = CMsgDll::pfuncLoadStr("IDS_TB_RESULTVIEW_PO_TRUSS");
    m.iEnd = CMsgDll::pfuncLoadStr("IDS_TB_PHGE_PROP_IEnd");
    m.jEnd = CMsgDll::pfuncLoadStr("IDS_TB_PHGE_PROP_JEnd");
    m.center = CMsgDll::pfuncLoadStr("IDS_TB_PHGE_PROP_Center");
    m.pos = CMsgDll::pfuncLoadStr("IDS_TB_PO_POS", 0);
    m.bRead = true;
  }
  if (Wanted(pSkip, 1)) t[0] = strStory;
  if (Wanted(pSkip, 2)) TBResultColumns::SetInt(t[1], nMemb);
  const bool bType = Wanted(pSkip, 3), bLocation = Wanted(pSkip, 4);
  switch (nType) {
    case 0:
      if (bType) t[2] = m.mTheta;
      if (nLocation == 0 || nLocation == 1) {
        if (bLocation) t[3] = nLocation == 0 ? m.iEnd : m.jEnd;
      } else {
        if (!m_analysis.IsPushover()) return 3;
        if (bLocation) t[3] = "-";
      }
      break;
    case 1:
      if (bType) t[2] = m.mPhi;
      if (bLocation) t[3].Format("%d%s", nLocation, (LPCSTR)m.pos);
      break;
    case 2:
      if (bType) t[2] = m.truss;
      if (bLocation) t[3] = m.center;
      break;
    default:
      return 2;
  }
  if (Wanted(pSkip, 5)) t[4] = strProp;
  if (Wanted(pSkip, 6)) t[5] = HistoryLoadText(strLoad);
  return 6;
}

void CTBPostHingeBase::StyleFields(int nFirst, int nLast, const CGXStyle& style) const {
  m_pCore->SetStyleRange(CGXRange().SetCols(CTBCore::GridColOf(nFirst), CTBCore::GridColOf(nLast)), style, gxOverride,
                         0, GX_NOREDRAW);
}

void CTBPostHingeBase::ApplyCommonStyles(int N) const {
  CGXStyle common;
  common.SetControl(GX_IDS_CTRL_STATIC).SetReadOnly(TRUE).SetHorizontalAlignment(DT_RIGHT).SetVerticalAlignment(
      DT_VCENTER);
  StyleFields(1, N, common);
  CGXStyle left;
  left.SetHorizontalAlignment(DT_LEFT);
  StyleFields(1, 1, left);
  CGXStyle whole;
  whole.SetFormat(GX_FMT_FIXED).SetPlaces(0);
  StyleFields(2, N, whole);
  StyleFields(3, 6, left);
}
