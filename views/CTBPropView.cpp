/*
 * Shows the material, section and thickness tables as one workbook of three worksheets. SetTable
 * and OnInitialUpdate both build it through OnInitialUpdateProperties and then load the rows with
 * FillWorkbook. AddTables makes each table from its line in kTBTables and records it twice: by
 * kind in m_pKindTables and in worksheet order in m_arrTables. Filling and the update hints walk
 * m_arrTables, so the tab window and the tables must exist before rows are loaded. The single
 * openers make one grid directly in the view and record it by kind only.
 */
#include "views/CTBPropView.h"

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "framework/CMyGXTabWnd.h"
#include "framework/CTBCommonWnd.h"

IMPLEMENT_DYNCREATE(CTBPropView, CTBCommonView)

BEGIN_MESSAGE_MAP(CTBPropView, CTBCommonView)
END_MESSAGE_MAP()

namespace {

const DWORD kSingleGridStyle = 0x50300000;

// The list's line of a property kind; null for another kind.
const TBTableEntry* EntryOf(int nKind) {
  // The first matching line wins, and the pointer returned leads into the list itself, so callers
  // must not delete it.
  for (const TBTableEntry& e : kTBTables)
    if (e.role == TBTableRole::PROPERTY && e.nPropKind == nKind) return &e;
  return nullptr;
}

CString CaptionOf(const TBTableEntry& entry) { return CMsgDll::LoadStr(entry.lpszCaptionKey); }

}  // namespace

CTBPropView::CTBPropView() = default;

CTBPropView::~CTBPropView() = default;

// This is the current database document, which need not be the one the view is attached to.
CDBDoc* CTBPropView::GetDocument() const { return CDBDoc::m_pDBDoc; }

// The title is the same for every kind, so the argument is ignored.
CString CTBPropView::GetTableName(enTableKind) { return CMsgDll::LoadStr("IDS_TB_PROPVIEW_PROPERTIES"); }

CTBCommonWnd* CTBPropView::GetKindTable(int nKind) const {
  // The range test keeps a foreign kind from indexing outside the slots; a kind in range whose
  // table is not built gives null as well.
  return nKind >= TB_KIND_MATL && nKind <= TB_KIND_THIK ? m_pKindTables[nKind] : nullptr;
}

// ---- Building -------------------------------------------------------------------

CTBCommonWnd* CTBPropView::MakeTable(const TBTableEntry& entry) {
  CTBCommonWnd* pTable = entry.pfnCreate ? entry.pfnCreate() : nullptr;
  if (pTable) m_pKindTables[entry.nPropKind] = pTable;
  return pTable;
}

void CTBPropView::AddTables(CDBDoc*, CArray<enTableKind>& kinds) {
  // BuildWorkbook has to run first, since the tables are created as children of the tab window.
  if (!m_pTabWnd) return;
  for (enTableKind eKind : kinds) {
    const TBTableEntry* pEntry = EntryOf(eKind);
    CTBCommonWnd* pTable = pEntry ? MakeTable(*pEntry) : nullptr;
    // A kind without a list line or a create function is skipped, and later worksheets move up one
    // place.
    if (!pTable) continue;
    pTable->Create(0, CRect(0, 0, 1, 1), m_pTabWnd, m_pTabWnd->GetNextID());
    pTable->InitTable(this);
    m_arrTables.Add(pTable);
    pTable->LockUpdate(TRUE);
    AddWorksheet(pTable, CaptionOf(*pEntry));
    pTable->LockUpdate(FALSE);
  }
}

void CTBPropView::OnInitialUpdateProperties(CDBDoc* pDoc, CRect&, enTableKind eKind) {
  BuildWorkbook();
  CArray<enTableKind> kinds;
  for (enTableKind k : {TB_KIND_MATL, TB_KIND_SECT, TB_KIND_THIK}) kinds.Add(k);
  AddTables(pDoc, kinds);
  // AddTables sets no run mode, so it is set here once all the tables are in the list.
  for (CTBCommonWnd* pTable : m_arrTables) pTable->SetTableRunMode(1);
  // Worksheets count from 0 and kinds from 1, so kind 2 activates tab 1. A kind beyond the tab
  // count leaves the active tab alone.
  if (m_pTabWnd && eKind >= 1 && (int)eKind <= m_pTabWnd->GetTabCount()) m_pTabWnd->ActivateTab(eKind - 1);
  SetTabStyle();
}

CTBCommonWnd* CTBPropView::OpenSingle(CDBDoc*, CRect& rect, int nKind) {
  const TBTableEntry* pEntry = EntryOf(nKind);
  CTBCommonWnd* pTable = pEntry ? MakeTable(*pEntry) : nullptr;
  if (!pTable) return nullptr;
  // The grid's parent is the view itself, not a tab window. Its rows are not loaded here.
  pTable->Create(kSingleGridStyle, rect, this, 0);
  pTable->InitTable(this);
  pTable->LockUpdate(TRUE);
  AddWorksheet(pTable, CaptionOf(*pEntry));
  pTable->LockUpdate(FALSE);
  return pTable;
}

CTBMatl* CTBPropView::OninitialUpdateMatl(CDBDoc* pDoc, CRect& rect) {
  return TBTableCast<CTBMatl>(OpenSingle(pDoc, rect, TB_KIND_MATL));
}

CTBSect* CTBPropView::OninitialUpdateSect(CDBDoc* pDoc, CRect& rect) {
  return TBTableCast<CTBSect>(OpenSingle(pDoc, rect, TB_KIND_SECT));
}

CTBThik* CTBPropView::OnInitialUpdateThik(CDBDoc* pDoc, CRect& rect) {
  return TBTableCast<CTBThik>(OpenSingle(pDoc, rect, TB_KIND_THIK));
}

// ---- Showing a kind -------------------------------------------------------------

void CTBPropView::FillWorkbook(BOOL bAfterOpen) {
  PaintBeforeFill();
  CWaitCursor wait;
  for (CTBCommonWnd* pTable : m_arrTables) {
    // The lock spans the whole load, so each table is drawn once, by the Redraw after it is
    // released.
    pTable->LockUpdate(TRUE);
    pTable->MakeItemEx(nullptr, -2, 0);
    if (bAfterOpen) pTable->OnAfterOpen();
    pTable->LockUpdate(FALSE);
    pTable->Redraw();
  }
  FinishFill();
}

void CTBPropView::SetTable(enTableKind eKind) {
  CRect rect;
  if (m_hWnd) GetClientRect(&rect);
  // A view asked for a kind again starts from nothing.
  if (HasContent()) {
    DeleteContent();
    // The slots and the list still point to the deleted tables, so both are cleared before
    // anything is built again.
    std::fill(std::begin(m_pKindTables), std::end(m_pKindTables), nullptr);
    m_arrTables.RemoveAll();
  }
  m_eTableKind = eKind;
  if (eKind != TB_KIND_NONE) OnInitialUpdateProperties(GetDocument(), rect, eKind);
  SetWindowTitleName(GetTableName(eKind));
  // Kind none ends with an emptied, titled view; there are no tables to fill.
  if (eKind == TB_KIND_NONE) return;
  FillWorkbook(FALSE);
}

// Every record is shown, as SetTable shows them: the model view's
// selection has nothing to say about which materials or thicknesses exist.
void CTBPropView::OnInitialUpdate() {
  CRect rect;
  if (m_hWnd) GetClientRect(&rect);
  // This must be read before building, because HasContent changes with it. After an earlier
  // SetTable it is false, and the finished workbook is neither built nor filled again.
  const BOOL bBuild = !HasContent() && m_eTableKind != TB_KIND_NONE;
  if (bBuild) {
    OnInitialUpdateProperties(GetDocument(), rect, m_eTableKind);
    UpdateViewTitle();
  }
  CTBCommonView::OnInitialUpdate();
  if (!bBuild) return;
  FillWorkbook(TRUE);
}

// ---- Updates --------------------------------------------------------------------

void CTBPropView::UpdateViewTitle() { SetWindowTitleName(GetTableName(m_eTableKind)); }

void CTBPropView::UpdateBuffer(CObject* pHint) {
  // Before anything is built the list is empty, so the hint has no effect.
  for (CTBCommonWnd* pTable : m_arrTables) pTable->UpdateBuffer(pHint);
}

void CTBPropView::UpdateUnit() {
  for (CTBCommonWnd* pTable : m_arrTables) pTable->UnitChanged();
}
