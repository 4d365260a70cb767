/*
 * Runs the part of the hinge tables that needs no record type: set-up, column widths, reloads,
 * cell writing, cell states and mouse handling. A fill maps the data columns to grid columns
 * first, then the Put methods write through that map while the progress dialog counts assignments.
 * When the grid asks for a cell's style, the state is worked out from the row's current texts
 * instead of being stored. Update buffers, unit changes and a changed selection all end in the
 * same full rebuild, the last of these delayed until the table gets the focus.
 */
#include "framework/CTBHingePropTable.h"

#include <algorithm>
#include <cstdlib>

#include "CMenu.h"
#include "CTBGrid.h"
#include "I_ModelBase.h"
#include "framework/TBCellText.h"
#include "framework/TBCommandIDs.h"
#include "framework/TBPendingText.h"

IMPLEMENT_DYNAMIC(CTBHingePropTableCore, CTBCommonWnd)

BEGIN_MESSAGE_MAP(CTBHingePropTableCore, CTBCommonWnd)
  ON_WM_LBUTTONDBLCLK()
  ON_WM_LBUTTONDOWN()
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CTBHingePropTableCore::CTBHingePropTableCore(const Desc& desc) : m_desc(desc) {}

CTBHingePropTableCore::~CTBHingePropTableCore() = default;

// ---- Text helpers ----------------------------------------------------------------------------

int CTBHingePropTableCore::FindChoiceIndex(const CStringArray& list, const CString& text) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (_mbscmp(list[i], text) == 0) return i;
  // A miss gives the same result as a match on the first entry, so a caller cannot tell an unknown
  // text from entry 0.
  return 0;
}

CString CTBHingePropTableCore::GetChoiceText(const CStringArray& list, int i) {
  if (list.GetSize() == 0) return CString();
  // The cast turns a negative index into a huge number, so one comparison catches both ends: -1
  // and an index equal to the size both give entry 0.
  return (unsigned)i < (unsigned)list.GetSize() ? list[i] : list[0];
}

CString CTBHingePropTableCore::GetEndText(int nLocation, int nRowIndex) {
  switch (nLocation) {
    case HINGE_LOC_I: return CMsgDll::LoadStr("IDS_TB_PHGE_PROP_IEnd");
    case HINGE_LOC_J: return CMsgDll::LoadStr("IDS_TB_PHGE_PROP_JEnd");
    case HINGE_LOC_BOTH:
      if (nRowIndex == 0) return CMsgDll::LoadStr("IDS_TB_PHGE_PROP_IEnd");
      if (nRowIndex == 1) return CMsgDll::LoadStr("IDS_TB_PHGE_PROP_JEnd");
      return CString();
    default: return CString();
  }
}

// The codes differ from the location codes that GetEndText takes, so the two must not be mixed.
// The text has to match the loaded string exactly.
int CTBHingePropTableCore::GetEndCode(const CString& text) {
  if (text == CMsgDll::LoadStr("IDS_TB_PHGE_PROP_IEnd")) return 1;
  if (text == CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Center")) return 2;
  if (text == CMsgDll::LoadStr("IDS_TB_PHGE_PROP_JEnd")) return 3;
  return 0;
}

// ---- Opening and settings --------------------------------------------------------------------

// The common set-up around the table's own column styles, hidden columns
// and moves (OnInitColumns).
void CTBHingePropTableCore::InitTable(CView*) {
  CTBCommon::Initialize();
  const BOOL bOld = LockUpdate(TRUE);
  // The read-only lock is lifted so that the set-up can change cells; both old values are put back
  // below, which keeps nested locks intact.
  const BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  CGXStyle standard;
  standard.SetFont(CGXFont().SetSize(10));
  ChangeStandardStyle(standard, gxOverride, GX_NOREDRAW);
  SetRowHeight(0, 0, 36, nullptr, GX_NOREDRAW);
  SetFrozenCols(1, 1, GX_NOREDRAW);
  SetFrozenCols((ROWCOL)m_desc.nFrozen, (ROWCOL)m_desc.nFrozen, GX_NOREDRAW);
  HideColsByIntend(2, 2);
  // Runs after the common font, frozen and hidden columns, so the table's own choices come on top
  // of them, and still inside the update lock.
  OnInitColumns();
  ClearSortInfo();
  SetTableName(RegisteredName());
  ApplyPreference();
  GetParam()->SetLockReadOnly(bOldRO);
  LockUpdate(bOld);
  EnableAppendRow(FALSE);
  CTBGrid::m_Color[14] = 0x8C8C8C;
}

CString CTBHingePropTableCore::RegisteredName() const {
  if (!m_desc.pReg) return CString();
  if (!m_desc.pReg->GetTableName().IsEmpty()) return m_desc.pReg->GetTableName();
  return m_desc.pReg->GetRequestedName();
}

// Works on a fresh local list of the registered widths, so a group hidden by one call gets its
// default widths back in a later call once its field is set.
void CTBHingePropTableCore::ApplyTableParam() {
  if (!m_desc.pReg || !m_desc.pReg->GetPrefInfoFunc()) return;
  CArray<STBPrefItem> items;
  m_desc.pReg->GetPrefInfoFunc()(&items);
  // For a group with columns 10 to 12 whose field is 0, items 10, 11 and 12 get width 0 and the
  // others keep theirs. The size check guards against a group that reaches past the list.
  if (const TBHingeParamFields* pParam = TableParam())
    for (const ColumnGroup& g : m_desc.groups)
      if (!pParam->Field(g.nField))
        for (int id = g.nFirst; id <= g.nLast && id < items.GetSize(); ++id) items[id].m_nWidth = 0;
  for (int id = 0; id < items.GetSize(); ++id) {
    ROWCOL nCol;
    // Items are numbered by data column, while the grid may show the columns in another order,
    // hence the lookup.
    if (GetColumnNoFor(id, nCol)) SetColWidth(nCol, nCol, items[id].m_nWidth);
  }
}

CString CTBHingePropTableCore::GetDefaultColText(int nIndex) {
  return m_desc.pReg ? m_desc.pReg->GetDefaultColText(nIndex) : CString();
}

CStringArray* CTBHingePropTableCore::GetDefaultColTexts() {
  return m_desc.pReg ? m_desc.pReg->GetDefaultColTexts() : nullptr;
}

// ---- Selected members ----------------------------------------------------------------------------

// Without a model view nothing is selected.
void CTBHingePropTableCore::RebuildSelectedParts() {
  // Cleared before the checks, so an early return leaves an empty set and not the previous
  // selection.
  m_selParts.clear();
  I_ModelBase* pModel = I_ModelBase::GetCurMySelfST();
  CDataBase* pDB = GetDB();
  const CClassPrel* pPrel = pDB ? pDB->Get<CClassPrel>() : nullptr;
  if (!pModel || !pPrel) return;
  CArray<UINT, UINT> members;
  pModel->GetSelectedMembers(members, 1);
  for (UINT k : members) {
    CArray<UINT> parts;
    pPrel->GetKeyListFromPMembK(k, parts);
    // The set holds member parts, not members, because IsListedAssignment looks up an assignment's
    // first part in it.
    for (UINT p : parts) m_selParts.insert(p);
  }
}

// ---- Updates ----------------------------------------------------------------------------------------

void CTBHingePropTableCore::UpdateBuffer(CObject* pHint) {
  if (!pHint || !CDBDoc::m_pDBDoc) return;
  CDataBase* pDB = CDBDoc::m_pDBDoc->GetMDBCtrl()->GetDB(pHint);
  CViewBuff* pBuff = pDB ? pDB->GetViewBuff() : nullptr;
  if (!pBuff || pBuff->IsEmpty()) return;
  CBulkChange bulk(*this);
  BOOL bReload = FALSE;
  // One watched code is enough, since a reload rebuilds every row; the scan stops there.
  for (int i = 0; i < pBuff->GetCount() && !bReload; ++i) bReload = IsWatchedCode(pBuff->GetAt(i).nCode);
  AdjustAppendRowNo(0);
  if (bReload) MakeItemEx(nullptr, -2, 0);
}

void CTBHingePropTableCore::UnitChanged() {
  CBulkChange bulk(*this);
  MakeItemEx(nullptr, -2, 1);
}

// ---- Progress -----------------------------------------------------------------------------------------

CDBProgressDlg* CTBHingePropTableCore::BeginProgress(int nCount) {
  // The table owns the dialog; the returned pointer is valid only until EndProgress or the next
  // BeginProgress.
  m_pProgress = std::make_unique<CDBProgressDlg>(nullptr, 0, 0);
  m_pProgress->Create(PROGRESS_TEMPLATE, nullptr);
  m_pProgress->MoveToParentCenter();
  m_pProgress->ShowWindow(SW_SHOW);
  m_pProgress->ResetPrg(nCount, CMsgDll::LoadStr("IDS_TB_PHGE_PROP_AUTOCALC_MSG"), 0);
  return m_pProgress.get();
}

void CTBHingePropTableCore::StepProgress() {
  if (m_pProgress) m_pProgress->StepIt();
}

void CTBHingePropTableCore::EndProgress() {
  if (!m_pProgress) return;
  m_pProgress->Close();
  m_pProgress.reset();
}

// ---- Cells --------------------------------------------------------------------------------------------

void CTBHingePropTableCore::MapColumns() {
  // Zero marks a data column that has no grid column, and the Put methods skip it. The map must be
  // made again after columns move, which LoadAllRecords does at the start of each fill.
  m_gridCols.assign((size_t)GetColInfoCount(), 0);
  for (int id = 0; id < GetColInfoCount(); ++id) {
    ROWCOL c = 0;
    if (GetColumnNoFor(id, c)) m_gridCols[(size_t)id] = c;
  }
}

void CTBHingePropTableCore::PutText(CGXRowValues& row, int nColID, const CString& text) {
  if (ROWCOL c = GridCol(nColID)) row.Set(c, text.str(), GX_VT_STRING);
}

void CTBHingePropTableCore::PutNumber(CGXRowValues& row, int nColID, double d) {
  std::string s;
  TBCellText::Real(s, d);
  if (ROWCOL c = GridCol(nColID)) row.Set(c, s, GX_VT_NUMERIC);
}

void CTBHingePropTableCore::PutInt(CGXRowValues& row, int nColID, int n) {
  std::string s;
  TBCellText::Int32(s, n);
  if (ROWCOL c = GridCol(nColID)) row.Set(c, s, GX_VT_NUMERIC);
}

// Includes text still being typed, unlike RowText, which reads the cell's value. CellState uses
// this one so that the states follow an edit before it is committed.
CString CTBHingePropTableCore::LiveText(ROWCOL nRow, int nColID) { return TBPendingText(*this, nRow, nColID); }

CString CTBHingePropTableCore::RowText(ROWCOL nRow, int nColID) {
  ROWCOL col;
  return GetColumnNoFor(nColID, col) ? GetValueRowCol(nRow, col) : CString();
}

UINT CTBHingePropTableCore::RowAssignKey(ROWCOL nRow) {
  if (nRow < 1 || nRow > GetRowCount()) return 0;
  // An empty or non-numeric cell gives 0, which callers take as no assignment.
  return (UINT)std::atol(RowText(nRow, ID_KEYMAP));
}

int CTBHingePropTableCore::RowComponent(ROWCOL nRow) {
  if (m_desc.nFixedComponent >= 0) return m_desc.nFixedComponent;
  const CStringArray* pList = ComponentList();
  return pList ? FindChoiceIndex(*pList, RowText(nRow, m_desc.nComponentCol)) : 0;
}

// ---- Dependent cell states -----------------------------------------------------------------------

TBCellState CTBHingePropTableCore::CellState(ROWCOL nRow, int nColID) {
  const STBDependentStates* d = m_desc.pStates;
  if (!d || nColID < d->nFirst || nColID > d->nLast) return TBCellState::Keep;
  const BOOL bOld = m_bComposing;
  // Reading a cell can ask for its style, and GetStyleRowCol would then call back here. The flag
  // makes that inner call return the plain style; the old value is restored so that nested use
  // stays correct.
  m_bComposing = TRUE;
  std::vector<CString> texts(d->controls.size());
  for (size_t k = 0; k < d->controls.size(); ++k) texts[k] = LiveText(nRow, d->controls[k]);
  const BOOL bFollower = nColID >= m_desc.nFollowFirst && nColID <= m_desc.nFollowLast && IsFollowerRow(nRow);
  m_bComposing = bOld;
  // Tested before the rule runs, so a follower cell is disabled whatever the row's texts say.
  if (bFollower) return TBCellState::Disabled;
  // The states are numbered from the first dependent column: with columns 20 to 25 there are six,
  // and column 22 reads entry 2. The rule gets the texts in the order of the controls list.
  std::vector<TBCellState> states((size_t)(d->nLast - d->nFirst + 1), TBCellState::Keep);
  d->pfnRule(texts.data(), states.data());
  return states[(size_t)(nColID - d->nFirst)];
}

BOOL CTBHingePropTableCore::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
  BOOL bFound = CTBCommonWnd::GetStyleRowCol(nRow, nCol, style, mt, nType);
  const STBDependentStates* d = m_desc.pStates;
  if (!d || m_bComposing || nType != 0 || nRow == 0 || nCol == 0 || nRow > GetRowCount()) return bFound;
  int nColID;
  if (!GetColumnIDFor(nCol, nColID) || nColID < d->nFirst || nColID > d->nLast) return bFound;
  // In this mode only attributes not yet set may be filled in, so a style that already carries an
  // enabled or read-only setting is left alone.
  if (mt == gxApplyNew && (style.GetIncludeEnabled() || style.GetIncludeReadOnly())) return TRUE;
  switch (CellState(nRow, nColID)) {
    case TBCellState::Edit: style.SetEnabled(TRUE).SetReadOnly(FALSE); break;
    case TBCellState::ReadOnly: style.SetEnabled(TRUE).SetReadOnly(TRUE); break;
    case TBCellState::Disabled: style.SetEnabled(FALSE); break;
    case TBCellState::Keep: break;
  }
  if (nColID == d->nListCol && nRow < m_rowLists.size()) style.SetChoiceList(m_rowLists[nRow]);
  return TRUE;
}

void CTBHingePropTableCore::SetRowChoiceList(ROWCOL nRow, const CString& list) {
  // The vector is indexed by the row number itself: setting row 5 when three entries exist grows
  // it to six.
  if (m_rowLists.size() <= nRow) m_rowLists.resize(nRow + 1);
  m_rowLists[nRow] = list;
}

// The states follow the pending text at once (they are composed when asked
// for); a redraw of the row shows them.
void CTBHingePropTableCore::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  CTBCommonWnd::OnModifyCell(nRow, nCol);
  if (!IsLockUpdate()) Redraw();
}

// ---- Mouse, focus and the context menu -----------------------------------------------------------

void CTBHingePropTableCore::OnLButtonDblClk(UINT, CPoint point) {
  ROWCOL nRow = 0, nCol = 0;
  HitTest(point, &nRow, &nCol);
  if (nRow < 1 || nRow > GetRowCount()) return;
  const UINT nKey = RowAssignKey(nRow);
  if (!nKey || !HingeExists(nKey)) return;
  const int nComp = RowComponent(nRow);
  // Only a table without a fixed component has its end cell read; for the others the host always
  // gets FALSE here.
  const BOOL bJEnd =
      m_desc.nFixedComponent < 0 && RowText(nRow, m_desc.nEndCol) == CMsgDll::LoadStr(m_desc.pszJEndKey);
  const BOOL bFlag = nCol > (ROWCOL)m_desc.nFlagCol;
  ILoadData* pHost = ILoadData::m_pInstance;
  if (!pHost) return;
  if (m_desc.bDynamic) pHost->ShowDynamicHinge(nKey, nComp, bJEnd, bFlag);
  else pHost->ShowStaticHinge(nKey, nComp, bJEnd, bFlag);
}

// A click on the identification columns selects the row's first property
// cell.
void CTBHingePropTableCore::OnLButtonDown(UINT nFlags, CPoint point) {
  ROWCOL nRow = 0, nCol = 0;
  HitTest(point, &nRow, &nCol);
  // Column 0 counts as identification too, while a click on the header row passes through
  // unchanged.
  const BOOL bIdent = nRow >= 1 && nRow <= GetRowCount() && nCol <= 7;
  if (bIdent) SetCurrentCell(nRow, 8, nFlags);
  CTBCommonWnd::OnLButtonDown(nFlags, point);
  // The grid's own click may have taken the current cell back.
  ROWCOL r = 0, c = 0;
  if (bIdent && (!GetCurrentCell(r, c) || c <= 7)) SetCurrentCell(nRow, 8, nFlags);
}

void CTBHingePropTableCore::OnSetFocus(CWnd* pOldWnd) {
  CTBCommonWnd::OnSetFocus(pOldWnd);
  if (m_bSelectedOnly && m_bSelectionChanged) {
    RebuildSelectedParts();
    // Cleared before the rebuild, so a focus message arriving during it does not start another.
    // Several selection changes made meanwhile cost a single rebuild.
    m_bSelectionChanged = FALSE;
    MakeItemEx(nullptr, -2, 0);
  }
}

// No sort: the rows keep the order of the fill.
void CTBHingePropTableCore::CustomizeContextMenu(CMenu* pMenu) {
  if (pMenu) pMenu->DeleteMenu(ID_TB_SORT, MF_BYCOMMAND);
}

// Both analyses' frames compiled once here.
template class CTBHingePropTable<TBPushoverHinges>;
// Each line pairs with an extern template declaration in the header; a further analysis needs
// both.
template class CTBHingePropTable<TBTimeHistoryHinges>;
