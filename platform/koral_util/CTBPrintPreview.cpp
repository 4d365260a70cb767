/*
 * Turns a grid into a table of texts plus page settings and has CTBPageRenderer lay it out and
 * write it as a PDF or as PNG pages. PrintGrid and PreviewGrid go through the same steps, table,
 * settings, layout, then rendering, so both show the same pages. Output paths, margins, counters
 * and the last outcome sit in one state shared by the process. A path must be set before
 * OnPreparePrinting or OnFilePrintPreview is called, because both answer FALSE without one.
 */
#include "CTBPrintPreview.h"

#include <algorithm>

#include "CDC.h"
#include "CDocument.h"
#include "CGXTabWnd.h"
#include "CTBBrowserWndEx.h"
#include "CTBViewBase.h"
#include "CView.h"

// BuildSettings does not read this value; it takes the size from the grid's standard style, so a
// caller has to put it there for it to count.
int CTBPrintPreview::m_nPrintFontSize = 8;

namespace {
struct PrintState {
  int margins[4] = {36, 36, 36, 36};  // left, bottom, right, top
  CString strPdf;
  CString strPng;
  int nPrepare = 0;
  int nPreview = 0;
  int nLastPages = 0;
  CString strLastError;
};
// A function-local static is built at first use, so the setters also work during static
// initialisation.
PrintState& State() {
  static PrintState s;
  return s;
}
}  // namespace

void CTBPrintPreview::GetMarginDPUnit(int& nLeft, int& nBottom, int& nRight, int& nTop) {
  nLeft = State().margins[0];
  nBottom = State().margins[1];
  nRight = State().margins[2];
  nTop = State().margins[3];
}

// Stores the values for GetMarginDPUnit only. BuildSettings reads the grid's own margins, so a
// change reaches the page once a caller copies it into the grid.
void CTBPrintPreview::SetMarginDPUnit(int nLeft, int nBottom, int nRight, int nTop) {
  State().margins[0] = nLeft;
  State().margins[1] = nBottom;
  State().margins[2] = nRight;
  State().margins[3] = nTop;
}

void CTBPrintPreview::SetOutputPath(LPCSTR p) { State().strPdf = p ? p : ""; }
void CTBPrintPreview::SetPreviewPath(LPCSTR p) { State().strPng = p ? p : ""; }
CString CTBPrintPreview::GetOutputPath() { return State().strPdf; }
CString CTBPrintPreview::GetPreviewPath() { return State().strPng; }
int CTBPrintPreview::GetPrepareCount() { return State().nPrepare; }
int CTBPrintPreview::GetPreviewCount() { return State().nPreview; }
int CTBPrintPreview::GetLastPageCount() { return State().nLastPages; }
CString CTBPrintPreview::GetLastError() { return State().strLastError; }

namespace {
// Records the outcome and returns the page count, so each exit of a run can end with it. The error
// text is kept only when no page was written.
int SetResult(int nPages, const CString& strError) {
  State().nLastPages = nPages;
  State().strLastError = nPages > 0 ? CString() : strError;
  return nPages;
}
}  // namespace

BOOL CTBPrintPreview::OnPreparePrinting(CView* pView, CPrintInfo* pInfo) {
  ++State().nPrepare;
  // Clears the previous outcome first; a run that is then given up reports 0 pages instead of the
  // last run's count.
  SetResult(0, "nothing was printed");
  if (pInfo && pInfo->m_bPreview) return !State().strPng.IsEmpty();
  return !State().strPdf.IsEmpty();
}

BOOL CTBPrintPreview::OnFilePrintPreview(CView* pView) {
  ++State().nPreview;
  // A null view or one of another type yields no grid and ends in FALSE below, with the last
  // outcome left as it was.
  auto* pBase = dynamic_cast<CTBViewBase*>(pView);
  CGXGridWnd* pGrid = pBase ? pBase->GetActiveTBGrid() : nullptr;
  if (!pGrid || State().strPng.IsEmpty()) return FALSE;
  return PreviewGrid(pGrid, State().strPng) > 0;
}

void CTBPrintPreview::BuildPrintTable(CGXGridCore* pGrid, TBPrintTable& table) {
  if (auto* pOwn = dynamic_cast<CTBGrid*>(pGrid); pOwn && pOwn->BuildOwnPrintTable(table)) {
    // Rows a grid gives on demand are held for a caller that reads them.
    if (table.walkRows) {
      table.rows.clear();
      // The views handed over are copied into the row, because the texts behind them need not
      // outlive the call.
      table.walkRows([&table](const std::vector<std::string_view>& texts) { table.rows.emplace_back(texts.begin(), texts.end()); });
      // Dropped only after the walk, which leaves the held rows as the table's one source.
      table.walkRows = nullptr;
    }
    return;
  }
  table.rows.clear();
  std::vector<ROWCOL> cols;
  BuildPrintColumns(pGrid, table.columns, cols);
  ForEachPrintRow(pGrid, cols, [&table](std::vector<CString>& row) { table.rows.push_back(std::move(row)); });
}

// Fills two parallel lists: columns[i] describes the grid column cols[i]. The row texts made later
// follow the order of cols, so both lists must be used together.
void CTBPrintPreview::BuildPrintColumns(CGXGridCore* pGrid, std::vector<TBPrintColumn>& columns,
                                        std::vector<ROWCOL>& cols) {
  columns.clear();
  cols.clear();
  std::vector<ROWCOL> keyCols;
  if (auto* pTable = dynamic_cast<CTBBrowserWndEx*>(pGrid)) {
    const CArray<int>& ids = pTable->GetKeyColIDs();
    for (int i = 0; i < ids.GetSize(); ++i) {
      ROWCOL c = 0;
      // A key id without a grid column is skipped; the others are gathered so that the loop below
      // can mark their columns.
      if (pTable->GetColumnNoFor(ids[i], c)) keyCols.push_back(c);
    }
  }
  for (ROWCOL c = 1; c <= pGrid->GetColCount(); ++c) {
    if (pGrid->IsColHidden(c) || pGrid->GetColWidth(c) <= 0) continue;
    cols.push_back(c);
    TBPrintColumn pc;
    pc.strTitle = pGrid->GetDisplayTextRowCol(0, c);
    pc.nWidthPx = pGrid->GetColWidth(c);
    // Row 1 stands for the whole column, or the header row when there are no data rows. Centred
    // text does not count as right-aligned.
    DWORD align = pGrid->LookupStyleRowCol(pGrid->GetRowCount() >= 1 ? 1 : 0, c).GetHorizontalAlignment();
    pc.bRightAlign = (align & DT_RIGHT) != 0;
    pc.bKey = std::find(keyCols.begin(), keyCols.end(), c) != keyCols.end();
    // A control that draws a picture left of the text (a shape cell) keeps
    // that place free on paper too; the first rows tell.
    CRect probe(0, 0, 200, 20);
    // Stops at the first row whose control leaves room, and after 64 rows at the latest, so a long
    // table costs no more. A control that moves the left edge from 0 to 18 gives a lead of 18; an
    // edge moved outwards gives 0.
    for (ROWCOL r = 1; r <= std::min<ROWCOL>(pGrid->GetRowCount(), 64) && pc.nLeadPx == 0; ++r)
      if (CGXControl* ctl = pGrid->GetControl(r, c)) pc.nLeadPx = std::max(0, (int)(ctl->GetCellRect(r, c, &probe).left - probe.left));
    columns.push_back(pc);
  }
}

void CTBPrintPreview::ForEachPrintRow(CGXGridCore* pGrid, const std::vector<ROWCOL>& cols,
                                      const std::function<void(std::vector<CString>&)>& f) {
  std::vector<CString> row;
  ForEachPrintRowText(pGrid, cols, [&](const std::vector<std::string_view>& texts) {
    row.resize(texts.size());  // the callback may have taken the texts
    for (size_t i = 0; i < texts.size(); ++i) row[i] = CString(texts[i]);
    f(row);
  });
}

// Relies on PrepareTextColumns giving one entry per column of cols, in the same order. The
// callback must copy what it keeps, since the buffer is reused for the next row, and must not
// change the grid's rows, whose count is taken once.
void CTBPrintPreview::ForEachPrintRowText(CGXGridCore* pGrid, const std::vector<ROWCOL>& cols,
                                          const std::function<void(const std::vector<std::string_view>&)>& f) {
  // Styles are composed per column, not per cell; a row's texts are made
  // one after another into one buffer.
  std::vector<CGXGridCore::TextColumn> textCols;
  pGrid->PrepareTextColumns(cols, textCols);
  std::string buf;
  std::vector<size_t> ends(cols.size());
  std::vector<std::string_view> texts(cols.size());
  const ROWCOL nRows = pGrid->GetRowCount();
  for (ROWCOL r = 1; r <= nRows; ++r) {
    if (pGrid->IsRowHidden(r)) continue;
    buf.clear();
    // Only end offsets are noted here, because appending can move the buffer and would break views
    // taken too early.
    for (size_t i = 0; i < textCols.size(); ++i) {
      pGrid->AppendDisplayText(r, textCols[i], buf);
      ends[i] = buf.size();
    }
    // The empty append row of a model table is not printed.
    if (buf.empty() && r == nRows) continue;
    // Cuts the finished buffer at the offsets. Texts "12", "" and "kN" give "12kN" with ends 2, 2,
    // 4, and so the views "12", "" and "kN" again.
    size_t begin = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
      texts[i] = std::string_view(buf).substr(begin, ends[i] - begin);
      begin = ends[i];
    }
    f(texts);
  }
}

void CTBPrintPreview::BuildSettings(CGXGridCore* pGrid, TBPrintSettings& s) {
  const CGXFont& f = pGrid->StandardStyle().GetFont();
  // A size that is not set, or is 1 or less, leaves the default of the settings in place.
  if (f.GetIncludeSize() && f.GetSize() > 1.0) s.dFontSize = f.GetSize();
  int top, left, bottom, right;
  // The grid gives top, left, bottom, right, an order that differs from the left, bottom, right,
  // top of GetMarginDPUnit.
  pGrid->GetParam()->GetProperties()->GetMargins(top, left, bottom, right);
  s.dTop = top;
  s.dLeft = left;
  s.dBottom = bottom;
  s.dRight = right;
  // The caption is the title of the view that shows the grid, the sheet the
  // label of the grid's worksheet when the view is a workbook, the file
  // name that of the view's document.
  CWnd* pChild = nullptr;
  // Climbs from the grid to the first title view. pChild trails one window behind, so at a
  // workbook it is the direct child that FindTab can match with a tab; the innermost match names
  // the sheet.
  for (CWnd* pWnd = dynamic_cast<CWnd*>(pGrid); pWnd; pChild = pWnd, pWnd = pWnd->GetParent()) {
    if (auto* pTabs = dynamic_cast<CGXTabWnd*>(pWnd); pTabs && pChild && s.strSheet.IsEmpty()) {
      const int nTab = pTabs->FindTab(pChild);
      if (nTab >= 0) s.strSheet = pTabs->GetTabName(nTab);
    }
    auto* pView = dynamic_cast<CTitleCtrlView*>(pWnd);
    if (!pView) continue;
    s.strCaption = pView->GetWindowTitleName();
    if (CDocument* pDoc = pView->GetDocument()) {
      CString path = pDoc->GetPathName();
      // "a/b.txt" gives "b.txt". Without a slash ReverseFind returns -1, so Mid starts at 0 and
      // keeps the whole name. An unsaved document has no path and lends its title.
      s.strFileName = path.IsEmpty() ? pDoc->GetTitle() : path.Mid(path.ReverseFind('/') + 1);
    }
    break;
  }
}

// A grid that answers FALSE is asked once more inside BuildPrintTable, so BuildOwnPrintTable has
// to bear a repeated call.
void CTBPrintPreview::BuildPagedTable(CGXGridCore* pGrid, TBPrintTable& table) {
  if (auto* pOwn = dynamic_cast<CTBGrid*>(pGrid); pOwn && pOwn->BuildOwnPrintTable(table)) return;
  BuildPrintTable(pGrid, table);
}

int CTBPrintPreview::PrintGrid(CGXGridCore* pGrid, LPCSTR lpszPdfPath) {
  if (!pGrid || !lpszPdfPath || !*lpszPdfPath) return SetResult(0, "no output file");
  TBPrintTable t;
  TBPrintSettings s;
  BuildPagedTable(pGrid, t);
  BuildSettings(pGrid, s);
  // The layout is made once from the finished table and settings; the renderer gets the same
  // three, so neither may change in between.
  const TBPageLayout L = CTBPageRenderer::Layout(t, s);
  CString strError;
  if (!CTBPageRenderer::RenderPDF(t, s, L, lpszPdfPath, &strError)) return SetResult(0, strError);
  return SetResult(L.nPages, "");
}

int CTBPrintPreview::PreviewGrid(CGXGridCore* pGrid, LPCSTR lpszPngPath) {
  if (!pGrid || !lpszPngPath || !*lpszPngPath) return SetResult(0, "no preview file");
  TBPrintTable t;
  TBPrintSettings s;
  BuildPagedTable(pGrid, t);
  BuildSettings(pGrid, s);
  CString base = lpszPngPath;
  // Removes the ending in any letter case, so "out.PNG" leads to "out-1.png". A bare ".png" is too
  // short and stays as the base.
  if (base.GetLength() > 4 && base.Right(4).CompareNoCase(".png") == 0) base = base.Left(base.GetLength() - 4);
  const TBPageLayout L = CTBPageRenderer::Layout(t, s);
  for (int p = 0; p < L.nPages; ++p) {
    CString path;
    path.Format("%s-%d.png", (LPCSTR)base, p + 1);
    CString strError;
    // The first page that fails ends the preview with a result of 0; files of earlier pages stay
    // on disk.
    if (!CTBPageRenderer::RenderPNG(t, s, L, p, path, &strError)) return SetResult(0, strError);
  }
  return SetResult(L.nPages, "");
}
