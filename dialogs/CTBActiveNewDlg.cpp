#include "dialogs/CTBActiveNewDlg.h"

#include <cstdlib>

#include "CArrayUtil.h"
#include "CCheckerCtrl.h"
#include "CClassMatl.h"
#include "CClassPLcom.h"
#include "CClassPMdul.h"
#include "CClassPStor.h"
#include "CClassSect.h"
#include "CClassThik.h"
#include "CDBDoc.h"
#include "CDBQuery.h"
#include "CDataExchange.h"
#include "CDlgUtil.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CNumericOptimizer.h"
#include "CPostCtrl.h"
#include "DB_CDataBase.h"

IMPLEMENT_DYNAMIC(CTBActiveNewDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CTBActiveNewDlg, CDlgMove)
  ON_BN_CLICKED(IDC_ALL, OnAll)
  ON_BN_CLICKED(IDC_NONE, OnNone)
  ON_BN_CLICKED(IDC_INVERT, OnInvert)
  ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_REPLACE, OnReplace)
  ON_BN_CLICKED(IDC_INTERSECT, OnIntersect)
  ON_CBN_SELCHANGE(IDC_ATTR, OnSelChangeAttr)
  ON_EN_KILLFOCUS(IDC_NUMBERS, OnKillFocusNumbers)
END_MESSAGE_MAP()

namespace {

// The load-type codes whose cases are chosen when a table has chosen none
// and asks for no default set of its own.
bool IsDefaultLoadType(UINT nType) {
  switch (nType) {
    case 1: case 4: case 5: case 8: case 9: case 16: case 17: case 26: case 29: return true;
    default: return false;
  }
}

// The check types whose findings the load-case ticks follow, and which end
// the tracer mode when the dialog goes.
bool IsTracedCheckType(int nType) {
  return (nType >= 49 && nType <= 56) || nType == 59 || nType == 64 || nType == 76;
}

// The time-history load lists' average entry.
const UINT kAverageLoadKey = 10000;

struct MembType {
  const char* lpszKey;
  int nCode;
};
const MembType kMembTypes[] = {{"IDS_TB_MEMB_TYPE_COLUMN", 101}, {"IDS_TB_MEMB_TYPE_BEAM", 201},
                               {"IDS_TB_MEMB_TYPE_SBEAM", 205},  {"IDS_TB_MEMB_TYPE_WCOLM", 209},
                               {"IDS_TB_MEMB_TYPE_WBEAM", 210},  {"IDS_TB_MEMB_TYPE_SLAB", 301},
                               {"IDS_TB_MEMB_TYPE_BRTR", 206},   {"IDS_TB_MEMB_TYPE_TGIRDER", 204}};

struct Attr {
  int nCode;
  const char* lpszKey;
  bool bNodes, bElems, bMembs;  // offered for object kinds 1, 2, 3
};
const Attr kAttrs[] = {{11, "IDS_DB_QUERY_MEMB_TYPE", true, true, true},
                       {2, "IDS_DB_QUERY_MATERIAL", true, true, true},
                       {3, "IDS_DB_QUERY_SECTION", true, true, true},
                       {4, "IDS_DB_QUERY_THICKNESS", true, true, true},
                       {24, "IDS_DB_DATA_NAME_MDUL", true, true, true},
                       {21, "IDS_DB_DATA_NAME_STOR", true, true, true},
                       {42, "IDS_DB_DATA_NAME_PCONS", true, false, false},
                       {44, "IDS_DB_DATA_NAME_PFRLS", false, true, true}};

// The number-list helpers take keys by value.
CArray<UINT, UINT> KeysOf(const CArray<UINT>& a) {
  CArray<UINT, UINT> keys;
  for (int i = 0; i < a.GetSize(); ++i) keys.Add(a[i]);
  return keys;
}

CRect ClientRectOf(CWnd* pDlg, CWnd* pCtrl) {
  CRect rc;
  pCtrl->GetWindowRect(&rc);
  pDlg->ScreenToClient(&rc);
  return rc;
}

void MoveControls(CWnd* pDlg, const CArray<UINT, UINT>& ids, int dx) {
  for (int i = 0; i < ids.GetSize(); ++i) {
    CWnd* pCtrl = pDlg->GetDlgItem((int)ids[i]);
    if (!pCtrl) continue;
    CRect rc = ClientRectOf(pDlg, pCtrl);
    rc.OffsetRect(dx, 0);
    pCtrl->MoveWindow(&rc);
  }
}

// The "%-4d : %s" rows of the model's materials, sections or thicknesses in use.
template <class TClass, class TRec>
void AddUsedRows(CDataBase* pDB, CListBox& list) {
  if (!pDB) return;
  TClass* pTable = pDB->Get<TClass>();
  if (!pTable) return;
  CArray<UINT> keys;
  pTable->GetUsedKeyList(keys);
  TRec rec;
  for (int i = 0; i < keys.GetSize(); ++i) {
    if (!pTable->Get(keys[i], rec)) continue;
    CString s;
    s.Format("%-4d : %s", (int)keys[i], (LPCSTR)rec.strName);
    list.SetItemData(list.AddString(s), keys[i]);
  }
}

}  // namespace

CTBActiveNewDlg::CTBActiveNewDlg(CWnd* pParentWnd) : CDlgMove(IDD, pParentWnd) {
  const UINT objects[] = {19012, 19019, 19020, 19021, 19022, 19023, 19028, 19008,
                          19024, 19001, 19025, 19026, 19027, 19029, 19009};
  for (UINT id : objects) m_aGroup[COL_OBJECTS].Add(id);
  const UINT pairs[COL_COUNT][2] = {{0, 0},
                                    {IDC_MEMBNAMES_CAPTION, IDC_MEMBNAMES},
                                    {IDC_STORIES_CAPTION, IDC_STORIES},
                                    {IDC_LOADCASES_CAPTION, IDC_LOADCASES},
                                    {IDC_PARTS_CAPTION, IDC_PARTS},
                                    {IDC_STEPS_CAPTION, IDC_STEPS},
                                    {IDC_CUSTOM_CAPTION, IDC_CUSTOM}};
  for (int c = COL_MEMBNAMES; c < COL_COUNT; ++c) {
    m_aGroup[c].Add(pairs[c][0]);
    m_aGroup[c].Add(pairs[c][1]);
  }
  m_aButtons.Add(IDOK);
  m_aButtons.Add(IDCANCEL);
  m_ActiveParam.Initialize();
  m_nModuleKey = 0;
}

CTBActiveNewDlg::~CTBActiveNewDlg() {
  if (m_pDoc && m_pDoc->IsTracerMode() && IsTracedCheckType(m_pDoc->GetCheckMode())) m_pDoc->EndTracerMode();
  if (m_tip.m_hWnd) m_tip.DestroyWindow();
}

void CTBActiveNewDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CUSTOM, m_listCustom);
  DDX_Control(pDX, IDC_CUSTOM_CAPTION, m_capCustom);
  DDX_Control(pDX, IDC_STEPS, m_listSteps);
  DDX_Control(pDX, IDC_STEPS_CAPTION, m_capSteps);
  DDX_Control(pDX, IDC_PARTS, m_listParts);
  DDX_Control(pDX, IDC_PARTS_CAPTION, m_capParts);
  DDX_Control(pDX, IDC_LOADCASES, m_listLoadCases);
  DDX_Control(pDX, IDC_LOADCASES_CAPTION, m_capLoadCases);
  DDX_Control(pDX, IDC_STORIES, m_listStories);
  DDX_Control(pDX, IDC_STORIES_CAPTION, m_capStories);
  DDX_Control(pDX, IDC_ATTR_VALUES, m_listAttrValues);
  DDX_Control(pDX, IDC_ATTR, m_comboAttr);
  DDX_Control(pDX, IDC_NUMBERS, m_editNumbers);
  DDX_Control(pDX, IDC_OBJECT_KIND, m_comboKind);
  DDX_Control(pDX, IDC_OBJECTS_CAPTION, m_capObjects);
}

// ---- Opening -------------------------------------------------------------------

BOOL CTBActiveNewDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_pDoc = CDBDoc::m_pDBDoc;
  m_pMDBCtrl = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  AddMembNameColumn();
  LayoutColumns();
  FillObjects();
  for (int c = COL_MEMBNAMES; c < COL_COUNT; ++c) FillCheckColumn(c);
  m_tip.Create(this);
  m_tip.Activate(TRUE);
  m_tip.AddTool(&m_listLoadCases, "");
  return TRUE;
}

// The template has no member-name column: it is made in the place of the
// stories column, which moves right with every column after it, the
// buttons and the dialog's right edge. The layout then treats it like any
// other column, so a dialog without member names looks as the template.
void CTBActiveNewDlg::AddMembNameColumn() {
  CRect rcCap = ClientRectOf(this, &m_capStories);
  CRect rcList = ClientRectOf(this, &m_listStories);
  const int nWidth = ClientRectOf(this, &m_listLoadCases).left - rcList.left;
  m_capMembNames.Create("", WS_CHILD | WS_VISIBLE, rcCap, this, IDC_MEMBNAMES_CAPTION);
  m_listMembNames.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER, rcList, this, IDC_MEMBNAMES);
  for (int c = COL_STORIES; c < COL_COUNT; ++c) MoveControls(this, m_aGroup[c], nWidth);
  MoveControls(this, m_aButtons, nWidth);
  CRect rc;
  GetWindowRect(&rc);
  SetWindowPos(nullptr, 0, 0, rc.Width() + nWidth, rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CTBActiveNewDlg::IsShown(int nCol) const {
  const TB_ACTIVE_PARAM& p = m_ActiveParam;
  switch (nCol) {
    case COL_OBJECTS: return p.showObjects;
    case COL_MEMBNAMES: return p.showMembNames;
    case COL_STORIES: return p.showStories;
    case COL_LOADCASES: return p.showLoadCases;
    case COL_PARTS: return p.showParts;
    case COL_STEPS: return p.showSteps;
    case COL_CUSTOM: return p.showCustom;
    default: return 0;
  }
}

CCheckListBox* CTBActiveNewDlg::ListOf(int nCol) {
  switch (nCol) {
    case COL_MEMBNAMES: return &m_listMembNames;
    case COL_STORIES: return &m_listStories;
    case COL_LOADCASES: return &m_listLoadCases;
    case COL_PARTS: return &m_listParts;
    case COL_STEPS: return &m_listSteps;
    case COL_CUSTOM: return &m_listCustom;
    default: return nullptr;
  }
}

void CTBActiveNewDlg::LayoutColumns() {
  CRect rc;
  for (int c = 0; c < COL_COUNT; ++c) {
    CWnd* pList = c == COL_OBJECTS ? static_cast<CWnd*>(&m_listAttrValues) : ListOf(c);
    pList->GetWindowRect(&rc);
    m_nListLeft[c] = rc.left;
  }
  CRect rcDlg;
  GetWindowRect(&rcDlg);
  int nShift = 0;
  for (int c = 0; c < COL_COUNT; ++c) {
    const int nRight = c + 1 < COL_COUNT ? m_nListLeft[c + 1] : rcDlg.right;
    if (!IsShown(c)) {
      CDlgUtil::CtrlShow(this, m_aGroup[c], FALSE);
      nShift += nRight - m_nListLeft[c];
    } else if (nShift != 0) {
      MoveControls(this, m_aGroup[c], -nShift);
    }
  }
  if (nShift != 0) {
    MoveControls(this, m_aButtons, -nShift);
    SetWindowPos(nullptr, 0, 0, rcDlg.Width() - nShift, rcDlg.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CTBActiveNewDlg::FillObjects() {
  if (!m_ActiveParam.showObjects) return;
  TB_ACTIVE_OBJ& obj = m_ActiveParam.objects;
  if (!obj.caption.IsEmpty()) SetDlgItemText(IDC_OBJECTS_CAPTION, " " + obj.caption);
  const struct {
    const char* lpszKey;
    int nData;
  } kinds[] = {{"IDS_ACTIVE_DLG_OBJ_KIND_NO", 0}, {"IDS_ACTIVE_DLG_OBJ_KIND_NODE", 1}, {"IDS_ACTIVE_DLG_OBJ_KIND_MEMB", 3}};
  m_comboKind.ResetContent();
  for (const auto& k : kinds) m_comboKind.SetItemData(m_comboKind.AddString(CMsgDll::pfuncLoadStr(k.lpszKey, 0)), k.nData);
  m_strCurText.Empty();
  m_strPrevText.Empty();
  CDlgUtil::ComboSelectByData(&m_comboKind, (DWORD_PTR)obj.kind);
  m_comboKind.EnableWindow(FALSE);
  if (obj.kind == 0) {
    CDlgUtil::CtrlEnable(this, m_aGroup[COL_OBJECTS], FALSE);
    CArray<UINT, UINT> ids;
    for (UINT id : {IDC_OBJECTS_CAPTION, IDC_ALL, IDC_NONE, IDC_INVERT, IDC_PREVIOUS, IDC_NUMBERS}) ids.Add(id);
    CDlgUtil::CtrlEnable(this, ids, TRUE);
  } else if (obj.kind >= 1 && obj.kind <= 3) {
    FillAttributes();
    if (CDlgUtil::ComboSelectByData(&m_comboAttr, 11)) FillAttrValues(11);
  }
  // The chosen objects show whenever there is a document; a finding being
  // followed keeps only the keys it names.
  if (!m_pDoc) return;
  CArray<UINT, UINT> keys = KeysOf(obj.chosenKeys);
  CCheckerCtrl* pChecker = m_pDoc->GetChekCtrl();
  if (pChecker && m_pDoc->IsTracerMode())
    for (int i = keys.GetSize() - 1; i >= 0; --i)
      if (!pChecker->IsTracedKey(keys[i])) keys.RemoveAt(i);
  SetNumberText(CNumericOptimizer::OptimizeSortedArray(keys));
}

void CTBActiveNewDlg::FillAttributes() {
  m_comboAttr.ResetContent();
  const int nKind = m_ActiveParam.objects.kind;
  for (const Attr& a : kAttrs) {
    const bool bOffered = (nKind == 1 && a.bNodes) || (nKind == 2 && a.bElems) || (nKind == 3 && a.bMembs);
    if (!bOffered || (a.nCode == 24 && m_nModuleKey != 0)) continue;
    m_comboAttr.SetItemData(m_comboAttr.AddString(CMsgDll::pfuncLoadStr(a.lpszKey, 0)), a.nCode);
  }
}

void CTBActiveNewDlg::FillAttrValues(int nAttr) {
  m_listAttrValues.ResetContent();
  CDataBase* pModel = m_pMDBCtrl ? m_pMDBCtrl->GetActiveDB() : nullptr;
  CDataBase* pPost = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  auto add = [&](const CString& s, DWORD_PTR data) { m_listAttrValues.SetItemData(m_listAttrValues.AddString(s), data); };
  switch (nAttr) {
    case 11:
      for (const MembType& t : kMembTypes) add(CMsgDll::LoadStr(t.lpszKey), t.nCode);
      break;
    case 2: AddUsedRows<CClassMatl, T_MATL_D>(pModel, m_listAttrValues); break;
    case 3: AddUsedRows<CClassSect, T_SECT_D>(pModel, m_listAttrValues); break;
    case 4: AddUsedRows<CClassThik, T_THIK_D>(pModel, m_listAttrValues); break;
    case 24: {
      CClassPMdul mdul;
      if (!mdul.ConnectToDB(pPost)) break;
      CArray<UINT> keys;
      mdul.GetKeyList(keys);
      T_PMDUL_D rec;
      for (int i = 0; i < keys.GetSize(); ++i)
        if (mdul.Get(keys[i], rec)) add(rec.strName, keys[i]);
      break;
    }
    case 21: {
      CClassPMdul mdul;
      CClassPStor stor;
      if (!mdul.ConnectToDB(pPost) || !stor.ConnectToDB(pPost)) break;
      CArray<UINT> modules, stories;
      mdul.GetKeyList(modules);
      stor.GetKeyListReverse(stories);
      const bool bSeveral = modules.GetSize() >= 2;
      T_PMDUL_D md;
      T_PSTOR_D st;
      for (int m = 0; m < modules.GetSize(); ++m) {
        if (m_nModuleKey != 0 && modules[m] != (UINT)m_nModuleKey) continue;
        if (!mdul.Get(modules[m], md)) continue;
        for (int i = 0; i < stories.GetSize(); ++i) {
          if (!stor.Get(stories[i], st) || st.nMdulK != modules[m]) continue;
          CString s = st.strName;
          if (bSeveral) s.Format("%s (%s)", (LPCSTR)st.strName, (LPCSTR)md.strName);
          add(s, stories[i]);
        }
      }
      break;
    }
    case 42:
    case 44:
      add(CMsgDll::LoadStr("IDS_TB_ACTIVE_DLG_EXIST"), 1);
      add(CMsgDll::LoadStr("IDS_TB_ACTIVE_DLG_NOT_EXIST"), 0);
      break;
    default:
      break;
  }
}

void CTBActiveNewDlg::FillCheckColumn(int nCol) {
  if (!IsShown(nCol)) return;
  if (nCol == COL_LOADCASES) {
    FillLoadCases();
    return;
  }
  TB_ACTIVE_PARAM& p = m_ActiveParam;
  CCheckListBox* pList = ListOf(nCol);
  const CStringArray* pLabels = nullptr;
  auto setCaption = [&](CStatic& cap, const CString& text, bool bBlank) {
    if (!text.IsEmpty()) cap.SetWindowText(bBlank ? " " + text : text);
  };
  auto fill = [&](const auto& all, const auto& chosen, bool (*readable)(CTBActiveNewDlg*, UINT)) {
    for (int i = 0; i < pLabels->GetSize() && i < all.GetSize(); ++i) {
      if (readable && !readable(this, (UINT)all[i])) continue;
      const int nRow = pList->AddString((*pLabels)[i]);
      pList->SetItemData(nRow, (DWORD_PTR)i);
      bool bChosen = false;
      for (int k = 0; k < chosen.GetSize() && !bChosen; ++k) bChosen = chosen[k] == all[i];
      pList->SetCheck(nRow, bChosen ? 1 : 0);
    }
  };
  switch (nCol) {
    case COL_MEMBNAMES:
      setCaption(m_capMembNames, p.membNames.caption, true);
      pLabels = &p.membNames.labels;
      fill(p.membNames.allKeys, p.membNames.chosenKeys, nullptr);
      break;
    case COL_STORIES:
      setCaption(m_capStories, p.stories.caption, false);
      if (p.stories.chosenKeys.IsEmpty() && (p.stories.defaultMode == 3 || p.stories.defaultMode == 4))
        p.stories.chosenKeys.Copy(p.stories.allKeys);
      pLabels = &p.stories.labels;
      // Only stories the result database can read get a row.
      fill(p.stories.allKeys, p.stories.chosenKeys, [](CTBActiveNewDlg* pDlg, UINT nKey) {
        CClassPStor stor;
        T_PSTOR_D rec;
        return pDlg->m_pMDBCtrl && stor.ConnectToDB(pDlg->m_pMDBCtrl->GetDBPost()) && stor.Get(nKey, rec) != 0;
      });
      break;
    case COL_PARTS:
      setCaption(m_capParts, p.parts.caption, true);
      pLabels = &p.parts.labels;
      fill(p.parts.all, p.parts.chosen, nullptr);
      break;
    case COL_STEPS: {
      setCaption(m_capSteps, p.steps.caption, true);
      TB_ACTIVE_STEP& s = p.steps;
      const int n = s.all.GetSize();
      if (s.chosen.IsEmpty() && n > 0) {
        if (s.defaultMode == 3) {
          if (s.lastOnly)
            s.chosen.Add(s.all[n - 1]);
          else
            s.chosen.Copy(s.all);
        } else if (s.defaultMode == 4) {
          for (int i = n > s.lastCount ? n - s.lastCount : 0; i < n; ++i) s.chosen.Add(s.all[i]);
        }
      }
      pLabels = &s.labels;
      fill(s.all, s.chosen, nullptr);
      break;
    }
    case COL_CUSTOM:
      setCaption(m_capCustom, p.custom.caption, true);
      pLabels = &p.custom.labels;
      fill(p.custom.all, p.custom.chosen, nullptr);
      break;
    default:
      break;
  }
}

void CTBActiveNewDlg::FillLoadCases() {
  TB_ACTIVE_LOADCASE& lc = m_ActiveParam.loadCases;
  if (!lc.caption.IsEmpty()) m_capLoadCases.SetWindowText(" " + lc.caption);
  if (!m_pDoc) return;
  if (lc.chosenKeys.IsEmpty()) {
    if (lc.useDefault) {
      lc.chosenKeys.Copy(lc.defaultKeys);
      lc.chosenTypes.Copy(lc.defaultTypes);
      lc.chosenValueTypes.Copy(lc.defaultValueTypes);
    } else {
      for (int i = 0; i < lc.allKeys.GetSize() && i < lc.allTypes.GetSize(); ++i) {
        if (!IsDefaultLoadType(lc.allTypes[i])) continue;
        lc.chosenKeys.Add(lc.allKeys[i]);
        lc.chosenTypes.Add(lc.allTypes[i]);
        lc.chosenValueTypes.Add(i < lc.allValueTypes.GetSize() ? lc.allValueTypes[i] : 0);
      }
    }
  }
  // In tracer mode the finding being followed decides the ticks.
  CCheckerCtrl* pChecker = m_pDoc->GetChekCtrl();
  const int nCheck = pChecker && m_pDoc->IsTracerMode() ? (unsigned char)pChecker->GetCurrentSelecteCheckType() : 0;
  enum { BY_CHOICE, BY_RESULTS, NONE, ALL, TYPE16 } eRule = BY_CHOICE;
  if ((nCheck >= 49 && nCheck <= 54) || nCheck == 56 || nCheck == 59)
    eRule = BY_RESULTS;
  else if (nCheck == 55)
    eRule = NONE;
  else if (nCheck == 64)
    eRule = ALL;
  else if (nCheck == 76)
    eRule = TYPE16;
  CArray<T_CHECKER_BN_D> results;
  if (eRule == BY_RESULTS) pChecker->GetCheckingResult((char)nCheck, results);
  const bool bEqualLists = lc.allKeys.GetSize() == lc.allTypes.GetSize();

  for (int i = 0; i < lc.labels.GetSize() && i < lc.allKeys.GetSize(); ++i) {
    const UINT nKey = lc.allKeys[i];
    const UINT nType = i < lc.allTypes.GetSize() ? lc.allTypes[i] : 0;
    const int nValue = i < lc.allValueTypes.GetSize() ? lc.allValueTypes[i] : 0;
    bool bTick = false;
    switch (eRule) {
      case BY_CHOICE:
        for (int k = 0; k < lc.chosenKeys.GetSize() && !bTick; ++k)
          bTick = lc.chosenKeys[k] == nKey && k < lc.chosenTypes.GetSize() && lc.chosenTypes[k] == nType &&
                  k < lc.chosenValueTypes.GetSize() && lc.chosenValueTypes[k] == nValue;
        break;
      case BY_RESULTS:
        for (int r = 0; r < results.GetSize() && bEqualLists && !bTick; ++r) {
          const CStringArray& t = results[r].aTexts;
          bTick = t.GetSize() == 3 && (UINT)std::atoi(t[1]) == nKey && (UINT)std::atoi(t[2]) == nType;
        }
        break;
      case NONE: break;
      case ALL: bTick = true; break;
      case TYPE16: bTick = nType == 16; break;
    }
    const int nRow = m_listLoadCases.AddString(lc.labels[i]);
    m_listLoadCases.SetItemData(nRow, (DWORD_PTR)i);
    m_listLoadCases.SetCheck(nRow, bTick ? 1 : 0);
  }
}

// ---- Number list -------------------------------------------------------------------

void CTBActiveNewDlg::SetNumberText(CString strText) {
  // By value: Previous passes the previous text itself.
  m_strPrevText = m_strCurText;
  m_strCurText = strText;
  m_editNumbers.SetWindowText(strText);
}

void CTBActiveNewDlg::ParseNumberText(const CString& strText, CArray<UINT, UINT>& keys) const {
  keys.RemoveAll();
  CNumericOptimizer::SelectNumByStr(strText, KeysOf(m_ActiveParam.objects.allKeys), keys);
}

void CTBActiveNewDlg::OnAll() { SetNumberText(CNumericOptimizer::OptimizeUnsortedArray(KeysOf(m_ActiveParam.objects.allKeys))); }

void CTBActiveNewDlg::OnNone() { SetNumberText(CString()); }

void CTBActiveNewDlg::OnInvert() {
  CString strText;
  m_editNumbers.GetWindowText(strText);
  CArray<UINT, UINT> parsed, rest;
  ParseNumberText(strText, parsed);
  CArrayUtil::SubtractUINT(KeysOf(m_ActiveParam.objects.allKeys), parsed, rest);
  SetNumberText(CNumericOptimizer::OptimizeSortedArray(rest));
}

void CTBActiveNewDlg::OnPrevious() { SetNumberText(m_strPrevText); }

void CTBActiveNewDlg::OnKillFocusNumbers() {
  CString strText;
  m_editNumbers.GetWindowText(strText);
  CArray<UINT, UINT> parsed;
  ParseNumberText(strText, parsed);
  SetNumberText(CNumericOptimizer::Optimize(parsed));
}

void CTBActiveNewDlg::OnSelChangeAttr() { FillAttrValues((int)CDlgUtil::ComboGetSelData(&m_comboAttr, 0)); }

void CTBActiveNewDlg::ApplyAttrOperation(int nOperation) {
  const int nSel = m_listAttrValues.GetSelCount();
  if (nSel < 1) return;
  std::vector<int> rows((size_t)nSel);
  m_listAttrValues.GetSelItems(nSel, rows.data());
  CQueryCondition cond;
  cond.nAttr = (int)CDlgUtil::ComboGetSelData(&m_comboAttr, 0);
  cond.nFlag = 1;
  for (int r : rows) {
    CString s;
    s.Format("%ld", (long)m_listAttrValues.GetItemData(r));
    cond.aValues.Add(s);
  }
  if (cond.nAttr == CQueryCondition::ATTR_STORY) cond.bStory = 1;
  const int nKind = m_ActiveParam.objects.kind;
  cond.nElemKind = nKind == 2 ? 2 : 3;

  CArray<UINT> nodes, elems;
  CArray<UINT, UINT> found;
  CDBQuery query(m_pDoc);
  query.GetKeyListByAttr(m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr, cond, nodes, elems);
  const CArray<UINT, UINT> all = KeysOf(m_ActiveParam.objects.allKeys);
  if (nKind == 1)
    CArrayUtil::IntersectUINT(all, KeysOf(nodes), found);
  else if (nKind == 2 || nKind == 3)
    CArrayUtil::IntersectUINT(all, KeysOf(elems), found);

  CString strText;
  m_editNumbers.GetWindowText(strText);
  CArray<UINT, UINT> current, result;
  ParseNumberText(strText, current);
  switch (nOperation) {
    case OP_ADD: CArrayUtil::UnionUINT(current, found, result); break;
    case OP_INTERSECT: CArrayUtil::IntersectUINT(current, found, result); break;
    case OP_DELETE: CArrayUtil::SubtractUINT(current, found, result); break;
    default: CArrayUtil::ReplaceUINT(current, found, result); break;
  }
  SetNumberText(CNumericOptimizer::OptimizeSortedArray(result));
}

// ---- OK ------------------------------------------------------------------------------

void CTBActiveNewDlg::ApplyCheckColumn(int nCol) {
  if (!IsShown(nCol)) return;
  TB_ACTIVE_PARAM& p = m_ActiveParam;
  CCheckListBox* pList = ListOf(nCol);
  auto apply = [&](auto& chosen, const auto& all) {
    chosen.RemoveAll();
    for (int r = 0; r < pList->GetCount(); ++r) {
      const int i = (int)pList->GetItemData(r);
      if (pList->GetCheck(r) && i < all.GetSize()) chosen.Add(all[i]);
    }
  };
  switch (nCol) {
    case COL_MEMBNAMES: apply(p.membNames.chosenKeys, p.membNames.allKeys); break;
    case COL_STORIES: apply(p.stories.chosenKeys, p.stories.allKeys); break;
    case COL_PARTS: apply(p.parts.chosen, p.parts.all); break;
    case COL_STEPS: apply(p.steps.chosen, p.steps.all); break;
    case COL_CUSTOM: apply(p.custom.chosen, p.custom.all); break;
    case COL_LOADCASES: {
      TB_ACTIVE_LOADCASE& lc = p.loadCases;
      lc.chosenKeys.RemoveAll();
      lc.chosenTypes.RemoveAll();
      lc.chosenValueTypes.RemoveAll();
      for (int r = 0; r < pList->GetCount(); ++r) {
        const int i = (int)pList->GetItemData(r);
        if (!pList->GetCheck(r) || i >= lc.allKeys.GetSize()) continue;
        lc.chosenKeys.Add(lc.allKeys[i]);
        lc.chosenTypes.Add(i < lc.allTypes.GetSize() ? lc.allTypes[i] : 0);
        lc.chosenValueTypes.Add(i < lc.allValueTypes.GetSize() ? lc.allValueTypes[i] : 0);
      }
      break;
    }
    default:
      break;
  }
}

void CTBActiveNewDlg::OnOK() {
  if (m_ActiveParam.showObjects) {
    CString strText;
    m_editNumbers.GetWindowText(strText);
    CArray<UINT, UINT> chosen;
    ParseNumberText(strText, chosen);
    m_ActiveParam.objects.chosenKeys.RemoveAll();
    for (int i = 0; i < chosen.GetSize(); ++i) m_ActiveParam.objects.chosenKeys.Add(chosen[i]);
  }
  for (int c = COL_MEMBNAMES; c < COL_COUNT; ++c) ApplyCheckColumn(c);
  EndDialog(IDOK);
}

// ---- Tooltip ---------------------------------------------------------------------------

BOOL CTBActiveNewDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MBUTTONDBLCLK && m_tip.m_hWnd) {
    UpdateLoadCaseTip(pMsg);
    // The tip hears the message as coming from the dialog's child that holds
    // the window under the mouse.
    MSG msg = *pMsg;
    CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
    while (pWnd && pWnd->GetParent() && pWnd->GetParent() != this) pWnd = pWnd->GetParent();
    if (pWnd && pWnd != this) msg.hwnd = pWnd->m_hWnd;
    m_tip.RelayEvent(&msg);
  }
  return CDlgMove::PreTranslateMessage(pMsg);
}

void CTBActiveNewDlg::UpdateLoadCaseTip(const MSG* pMsg) {
  if (pMsg->hwnd != m_listLoadCases.m_hWnd || m_listLoadCases.GetClassName() != "ListBox") return;
  const CPoint pt(LOWORD(pMsg->lParam), HIWORD(pMsg->lParam));
  BOOL bOutside = TRUE;
  const int nRow = (int)m_listLoadCases.ItemFromPoint(pt, bOutside);
  CRect rcRow;
  const bool bOnRow = !bOutside && nRow >= 0 && nRow < m_listLoadCases.GetCount() &&
                      m_listLoadCases.GetItemRect(nRow, &rcRow) != LB_ERR && rcRow.PtInRect(pt);
  if (!bOnRow) {
    m_tip.UpdateTipText("", &m_listLoadCases);
    return;
  }
  const TB_ACTIVE_LOADCASE& lc = m_ActiveParam.loadCases;
  const int i = (int)m_listLoadCases.GetItemData(nRow);
  if (i >= lc.allKeys.GetSize() || i >= lc.allTypes.GetSize()) return;
  const UINT nType = lc.allTypes[i];
  const UINT nKey = lc.allKeys[i];
  if (nType == 28) {
    m_tip.UpdateTipText("", &m_listLoadCases);
    m_tip.RedrawWindow();
    return;
  }
  if (nKey == kAverageLoadKey) return;
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  T_PLCOM_D comb;
  comb.Initialize();
  if (pPost) pPost->MakeLoadComb(nType, nKey, comb);
  m_tip.UpdateTipText(comb.strDesc, &m_listLoadCases);
}
