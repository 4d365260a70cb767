/*
 * Opens a model table inside a real view and frame, so tests drive it the way the application
 * does. LoadFile replaces the document, OpenClass maps a class name to a kind, NewView creates the
 * frame and OpenKind builds and fills the table there. The frames are remembered as window
 * handles, which HoldHints and the closing methods walk. Views must close before the document they
 * show is released. The static helpers read cells and rows as text, and CallsOf and LastMessage
 * read the transaction log and the recorded message boxes.
 */
#include "TableHarness.h"

#include <cstring>

#include "CClassMctl.h"
#include "CClassMemb.h"
#include "CClassPMemb.h"
#include "CClassPrel.h"
#include "CFrameWnd.h"
#include "views/TBPreViewKinds.h"

IMPLEMENT_DYNCREATE(CTBTestHostView, CTBPreView)

namespace {

bool ListsKind(int nViewKind, int nKind) {
  std::vector<int> kinds;
  TBPreViewKinds::GetGroupTables(nViewKind, TBGroupContext(), kinds);
  for (int k : kinds)
    if (k == nKind) return true;
  return false;
}

// The view kind that holds the table's workbook: the detail view listing it
// (run mode 2), else the group it belongs to, else the nodes-and-members
// workbook. Only the view's hint routing depends on it.
int WorkbookKindFor(int nKind, int nRunMode) {
  // The node detail view is asked first, so a table that both detail views list is placed in that
  // one.
  if (nRunMode == 2)
    for (int nDetail : {TBKIND_DETAIL_PONT, TBKIND_DETAIL_MEMB})
      if (ListsKind(nDetail, nKind)) return nDetail;
  // A negative group means the kind belongs to none, which leads to the fallback workbook.
  const int nGroup = TBPreViewKinds::GetOpeningGroup(nKind);
  return nGroup >= 0 ? nGroup : TBKIND_COMPOSITE_PONT_MEMB;
}

}  // namespace

int CTBTestHostView::KindOfClass(const char* lpszClassName) {
  for (int k = 0; k < TBKIND_COUNT; ++k)
    if (std::strcmp(TBPreViewKinds::GetClassName(k), lpszClassName) == 0) return k;
  return -1;
}

CTBCommonWnd* CTBTestHostView::OpenKind(int nKind, int nRunMode) {
  // The host's own SetTable builds and fills here; the remaining steps are for a table placed
  // alone in a workbook.
  if (nRunMode == 0 && TBPreViewKinds::GetRole(nKind) == TBK_SINGLE) {
    SetTable(nKind);
    return GetKindTable(nKind);
  }
  // AddTables makes no table for these, and a workbook left holding only
  // its placeholder worksheet is not destroyed safely.
  if (!TBPreViewKinds::IsTableKind(nKind) || (nKind == TBKIND_MTBR && !CClassMctl::IsCurCodeTypeST(1))) return nullptr;
  // As BuildWorkbookOf and Fill do it, for a workbook of this one table.
  if (HasContent()) DestroyContent();
  SetTableKind(WorkbookKindFor(nKind, nRunMode));
  BuildWorkbook();
  AddTables(GetDocument(), std::vector<int>{nKind});
  if (m_arrTables.IsEmpty()) return nullptr;
  CTBCommonWnd* pTable = m_arrTables[0];
  // The run mode is set before LoadAllRows, so the rows are loaded under it.
  pTable->SetTableRunMode(nRunMode);
  ActivateWorksheet(0);
  PaintBeforeFill();
  LoadAllRows(pTable, TRUE);
  FinishFill();
  return pTable;
}

void CTBTestHostView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  // A held hint is dropped, not queued: letting hints through again does not replay it, and the
  // table stays as it was until a later hint arrives.
  if (!m_bHoldHints) CTBPreView::OnUpdate(pSender, lHint, pHint);
}

void TableHarness::LoadFile(const std::string& strPath) {
  // The views go first because they show the document released on the next line.
  CloseViews();
  doc.reset();
  AfxUI::ClearRecords();
  doc = std::make_unique<CDBDoc>();
  CString err;
  // ASSERT_TRUE leaves this function but not its caller, so after a failed load the test runs on
  // with doc set.
  ASSERT_TRUE(doc->LoadModel(strPath.c_str(), err)) << strPath << ": " << err.str();
}

CTBCommonWnd* TableHarness::OpenClass(const char* lpszClassName, int nRunMode) {
  const int nKind = CTBTestHostView::KindOfClass(lpszClassName);
  if (nKind < 0 || !doc) return nullptr;
  CTBTestHostView* pView = NewView();
  return pView ? pView->OpenKind(nKind, nRunMode) : nullptr;
}

CTBPreView* TableHarness::OpenAsHost(int nKind) {
  CTBTestHostView* pView = doc ? NewView() : nullptr;
  if (pView) pView->SetTable(nKind);
  return pView;
}

std::vector<CString> TableHarness::RowCells(CTBCommonWnd& t, ROWCOL nRow) {
  std::vector<std::vector<CString>> rows;
  // Going through the copy text and its parser gives the cells as a paste would receive them, not
  // as GetValueRowCol returns them.
  CGXGridCore::ParseTabText(t.GetCopyTextRange(CGXRange(nRow, 1, nRow, t.GetColCount())), rows);
  return rows.empty() ? std::vector<CString>() : rows[0];
}

CString TableHarness::TabLine(const std::vector<CString>& cells) {
  CString s;
  // The tab goes before each cell but the first, so cells a and b give a, tab, b and the line
  // break; no cells give a bare line break.
  for (size_t i = 0; i < cells.size(); ++i) s += (i ? "\t" : "") + cells[i];
  return s + "\r\n";
}

CString TableHarness::RowMessage(ROWCOL nRow, const CString& reason) {
  CString s;
  s.Format(CMsgDll::LoadStr("IDS_TB_PASTE_ROW"), (int)nRow, reason.GetString());
  return s;
}

CTBTestHostView* TableHarness::NewView() {
  CCreateContext ctx;
  ctx.m_pNewViewClass = RUNTIME_CLASS(CTBTestHostView);
  ctx.m_pCurrentDoc = doc.get();
  auto* pFrame = new CMDIChildWnd;
  pFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), nullptr, nullptr, 0, &ctx);
  // The handle is kept instead of the pointer, since a frame can be destroyed while it is still
  // listed and IsWindow can then tell.
  m_frames.push_back(pFrame->m_hWnd);
  return dynamic_cast<CTBTestHostView*>(pFrame->GetActiveView());
}

void TableHarness::MakeDesignFromParts(const std::function<void(const T_MEMB_D&, T_PMEMB_D&)>& adjust) {
  CDataBase* post = doc->GetMDBCtrl()->CreateDBPost();
  for (const auto& [k, part] : Get<CClassPrel>()->GetRecords()) {
    // Each part's member must exist in the model, as the result is read directly.
    const T_MEMB_D* m = Get<CClassMemb>()->Find(part.nMembK);
    T_PMEMB_D pm;
    pm.nType = m->nType;
    pm.nStorK = m->nStorK;
    // adjust runs after the type and story are copied and before the record is loaded, so it can
    // override both.
    if (adjust) adjust(*m, pm);
    post->Get<CClassPMemb>()->LoadRecord(part.nPMembK, pm);
  }
}

// Reaches the views open at the time of the call; a view opened later starts with its hints let
// through.
void TableHarness::HoldHints(bool bHold) {
  for (HWND h : m_frames) {
    if (!::IsWindow(h)) continue;
    auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(h));
    if (auto* pView = pFrame ? dynamic_cast<CTBTestHostView*>(pFrame->GetActiveView()) : nullptr)
      pView->m_bHoldHints = bHold;
  }
}

void TableHarness::CloseViews() {
  // A frame its view has closed is gone already: go by handle.
  for (HWND h : m_frames)
    if (::IsWindow(h)) CWnd::FromHandle(h)->DestroyWindow();
  m_frames.clear();
  // Queued work runs here while the document still exists, as LoadFile and TearDown release it
  // right after this call.
  AfxQueue::Pump();
}

void TableHarness::CloseLastView() {
  if (m_frames.empty()) return;
  HWND h = m_frames.back();
  // The handle is dropped even when its window is gone already; in that case no other view is
  // closed in its place.
  m_frames.pop_back();
  if (::IsWindow(h)) CWnd::FromHandle(h)->DestroyWindow();
  AfxQueue::Pump();
}

CString TableHarness::AllRowsText(CTBCommonWnd& t) {
  return t.GetCopyTextRange(CGXRange(1, 1, t.GetRecordRowCount(), t.GetColCount()));
}

void TableHarness::TearDown() {
  CloseViews();
  doc.reset();
}

ROWCOL TableHarness::Col(CTBCommonWnd& t, int nColID) {
  // The lookup's return value is not used: when it leaves c alone, the result is 0, the header
  // column.
  ROWCOL c = 0;
  t.GetColumnNoFor(nColID, c);
  return c;
}

std::string TableHarness::Cell(CTBCommonWnd& t, ROWCOL nRow, int nColID) {
  return t.GetValueRowCol(nRow, Col(t, nColID)).str();
}

std::vector<std::string> TableHarness::ColumnTexts(CTBCommonWnd& t, int nColID) {
  std::vector<std::string> v;
  for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) v.push_back(Cell(t, r, nColID));
  return v;
}

// Compares the whole text and returns the topmost match. Records start at row 1, which frees 0 for
// "none", but BoundaryTest::EditCells takes 0 as the append row.
ROWCOL TableHarness::RowOf(CTBCommonWnd& t, int nColID, const std::string& strText) {
  for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r)
    if (Cell(t, r, nColID) == strText) return r;
  return 0;
}

std::vector<DBTrCall> TableHarness::CallsOf(const char* lpszCall, int nClassID) {
  std::vector<DBTrCall> v;
  // Keeps the order of the log. TableTest::OpenTable clears that log, so calls made while loading
  // and opening are not counted.
  for (const DBTrCall& c : DB()->GetTransactionLog())
    if (c.strCall == lpszCall && c.nClassID == nClassID) v.push_back(c);
  return v;
}

std::string TableHarness::LastMessage() {
  return AfxUI::MessageBoxes().empty() ? std::string() : AfxUI::MessageBoxes().back().strText.str();
}
