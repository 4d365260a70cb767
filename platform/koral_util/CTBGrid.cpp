/*
 * Carries out the commands of a table grid: preferences, text search, colours, column widths,
 * graph data and printing. Preference calls go to one registry keyed by table name. A search runs
 * over linear cell positions kept in an STBFindStruct: UpdateFindParam derives the start from the
 * current cell, and Find walks from there and stores the hit. Graph data is read from the selected
 * ranges, and printing is handed to CTBPrintPreview, whose page count decides whether the job goes
 * on.
 */
#include "CTBGrid.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CUnitCtrl.h"
#include "CDC.h"
#include "CTBFrameworkDlg.h"
#include "CTBPrintPreview.h"
#include "TBTextUtil.h"

IMPLEMENT_DYNAMIC(CTBGrid, CGXGridWnd)

STBFindStruct CTBGrid::m_Find;
COLORREF CTBGrid::m_Color[16] = {RGB(0, 0, 0),       RGB(255, 255, 255), RGB(255, 0, 0),     RGB(0, 0, 255),
                                 RGB(0, 128, 0),     RGB(255, 255, 0),   RGB(166, 202, 240), RGB(210, 218, 229),
                                 RGB(192, 220, 192), RGB(128, 128, 128), RGB(255, 128, 0),   RGB(128, 0, 128),
                                 RGB(0, 128, 128),   RGB(192, 192, 192), RGB(140, 140, 140), RGB(64, 64, 64)};

namespace {
int g_nColorDlg = 0;
}

CTBGrid::CTBGrid() = default;
CTBGrid::~CTBGrid() = default;

// ---- Preferences -------------------------------------------------------------

CString CTBGrid::RegisterTable(LPCSTR lpszName, PFN_TBPREFINFO pfn) {
  return CTBPrefRegistry::Instance().Register(lpszName, pfn);
}

CArray<STBPrefItem>* CTBGrid::GetPrefInfo(LPCSTR lpszName) { return CTBPrefRegistry::Instance().GetPrefInfo(lpszName); }

BOOL CTBGrid::WriteToRegistry(LPCSTR lpszName) { return CTBPrefRegistry::Instance().WriteToFile(lpszName); }

BOOL CTBGrid::SetCurrColWithInPrefInfo(const CArray<int>& widths) {
  return CTBPrefRegistry::Instance().SetCurrColWidths(m_strTableName, widths);
}

BOOL CTBGrid::SetCurrColWithInPrefInfo(LPCSTR lpszName, const CArray<int>& widths) {
  return CTBPrefRegistry::Instance().SetCurrColWidths(lpszName, widths);
}

// ---- Find ---------------------------------------------------------------------

long CTBGrid::FindPosOf(CGXGridCore* pGrid, ROWCOL nRow, ROWCOL nCol) {
  // Positions count from 0, row by row: with 5 columns, row 3 column 2 gives 2 * 5 + 1 = 11. Row
  // or column 0 is taken as 1, and a grid without columns as having one.
  ROWCOL nCols = std::max<ROWCOL>(1, pGrid->GetColCount());
  if (nRow < 1) nRow = 1;
  if (nCol < 1) nCol = 1;
  return (long)(nRow - 1) * (long)nCols + (long)(nCol - 1);
}

long CTBGrid::FindRowStep(CGXGridCore* pGrid) { return (long)std::max<ROWCOL>(1, pGrid->GetColCount()); }

namespace {

std::string Lower(const std::string& s) {
  std::string r(s);
  for (char& c : r) c = (char)std::tolower((unsigned char)c);
  return r;
}

// Bytes from 0x80 up count as letters, so a hit that touches a non-ASCII character is not a whole
// word.
bool IsWordChar(char c) { return std::isalnum((unsigned char)c) || c == '_' || (unsigned char)c >= 0x80; }

bool Matches(const std::string& cell, const std::string& what, bool ignoreCase, bool wholeWord) {
  // An empty search text would otherwise be found at position 0 of every cell.
  if (what.empty()) return false;
  std::string h = ignoreCase ? Lower(cell) : cell, n = ignoreCase ? Lower(what) : what;
  // A rejected hit moves the search on by one byte: for the whole word "cat" in "concat cat", the
  // hit at 3 fails on the "n" before it and the one at 7 passes.
  for (size_t p = h.find(n); p != std::string::npos; p = h.find(n, p + 1)) {
    if (!wholeWord) return true;
    bool leftOk = p == 0 || !IsWordChar(h[p - 1]);
    size_t e = p + n.size();
    bool rightOk = e >= h.size() || !IsWordChar(h[e]);
    if (leftOk && rightOk) return true;
  }
  return false;
}

}  // namespace

BOOL CTBGrid::Find(CGXGridCore* pGrid, STBFindStruct& state) {
  if (!pGrid) return FALSE;
  ROWCOL nRows = pGrid->GetRowCount(), nCols = pGrid->GetColCount();
  long total = (long)nRows * (long)nCols;
  long step = state.m_bDownward ? 1 : -1;
  const std::string what = state.m_strFind.str();
  const bool bIgnoreCase = state.m_bIgnoreCase != FALSE, bWholeWord = state.m_bWholeWord != FALSE;
  // The start position itself is tested and the walk does not wrap round. An empty grid has a
  // total of 0, so the loop body, which divides by nCols, is not entered.
  for (long pos = state.m_nStartPos; pos >= 0 && pos < total; pos += step) {
    ROWCOL r = (ROWCOL)(pos / (long)nCols) + 1, c = (ROWCOL)(pos % (long)nCols) + 1;
    if (pGrid->IsColHidden(c) || pGrid->IsRowHidden(r)) continue;
    // The user searches for what the cell shows (a formatted number, the
    // name of a stored key); the stored value is found as well.
    const CString& stored = pGrid->GetValueRowCol(r, c);
    bool bHit = Matches(stored.str(), what, bIgnoreCase, bWholeWord);
    // The shown text is composed only when the stored value misses, which spares that work for
    // direct hits.
    if (!bHit) {
      CString shown = pGrid->GetDisplayTextRowCol(r, c);
      bHit = shown != stored && Matches(shown.str(), what, bIgnoreCase, bWholeWord);
    }
    if (bHit) {
      pGrid->SetCurrentCell(r, c);
      // The hit becomes the new start, so a caller looking for the next one must move the position
      // first; after a miss the start is unchanged.
      state.m_nStartPos = pos;
      return TRUE;
    }
  }
  AfxMessageBox(CMsgDll::LoadStr("IDS_TB_FIND_NOT_FOUND"), MB_OK | MB_ICONINFORMATION);
  return FALSE;
}

void CTBGrid::UpdateFindParam(STBFindStruct& state) {
  ROWCOL r, c;
  if (GetCurrentCell(r, c)) {
    state.m_nStartPos = FindPosOf(this, r, c);
    return;
  }
  // Without a current cell the search covers the whole grid: the start sits
  // one row before the first cell (down) or after the last one (up).
  const long nRow = FindRowStep(this);
  // Find ends at once on a start outside the grid, so this one must first be moved by a row. With
  // 10 rows of 5 columns, down starts at -5 and reaches 0, the first cell; up starts at 49 + 5 =
  // 54 and reaches 49, the last.
  state.m_nStartPos = state.m_bDownward ? -nRow : FindPosOf(this, GetRowCount(), GetColCount()) + nRow;
}

// ---- Commands ---------------------------------------------------------------------

BOOL CTBGrid::ShowColorDlg() {
  // Counted before the dialog runs, so cancelled ones count too.
  ++g_nColorDlg;
  CTBColorDlg dlg;
  if (dlg.DoModal() != IDOK) return FALSE;
  std::memcpy(m_Color, dlg.m_Color, sizeof(m_Color));
  return TRUE;
}

int CTBGrid::GetColorDlgCount() { return g_nColorDlg; }

void CTBGrid::ResizeColWidthsToFitSmart(int nPercent) {
  const int kCharPx = 7, kPad = 10, kMin = 20;
  ROWCOL nRows = GetRowCount();
  BOOL bOldLock = LockUpdate(TRUE);
  for (ROWCOL c = 1; c <= GetColCount(); ++c) {
    if (IsColHidden(c)) continue;
    size_t longest = 0;
    // Row 0 is measured as well, so titles take part in the width; the cost grows with every row,
    // as each cell's shown text is composed.
    for (ROWCOL r = 0; r <= nRows; ++r) longest = std::max(longest, GetDisplayTextRowCol(r, c).str().size());
    int w = (int)longest * kCharPx + kPad;
    // Ten bytes of text give 80 pixels, or 96 at 120 percent; two bytes at 50 percent give 12,
    // raised to the minimum of 20.
    w = std::max(kMin, w * std::max(1, nPercent) / 100);
    SetColWidth(c, c, w, nullptr, GX_NOREDRAW);
  }
  LockUpdate(bOldLock);
  if (!bOldLock) Redraw();
}

CString CTBGrid::UnitLabelOf(int nUnitCode) {
  CString label;
  if (nUnitCode == 0) return label;
  CUnitCtrl local;
  // Without an open document a default unit control supplies the label.
  CUnitCtrl* pUnit = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetUnitCtrl() : &local;
  if (!pUnit->GetUnitSystem(nUnitCode, label)) label.Empty();
  return label;
}

// ---- Graph ---------------------------------------------------------------------------

CString CTBGrid::GetColumnTitleForOutput(ROWCOL nCol) { return GetValueRowCol(0, nCol); }

BOOL CTBGrid::GetGraphRange(CDWordArray& aTop, CDWordArray& aBottom, CDWordArray& aLeft, CDWordArray& aRight) {
  aTop.RemoveAll();
  aBottom.RemoveAll();
  aLeft.RemoveAll();
  aRight.RemoveAll();
  CGXRangeList list;
  CopyRangeList(list, TRUE);
  ROWCOL nRows = GetRowCount(), nCols = GetColCount();
  for (const CGXRange& r0 : list.Ranges()) {
    CGXRange r = r0.Expanded(nRows, nCols);
    r.Clip(nRows, nCols);
    if (!r.IsValid()) continue;
    // Starting at 1 keeps the header row and header column out of the graph.
    aTop.Add(std::max<ROWCOL>(1, r.top));
    aBottom.Add(r.bottom);
    aLeft.Add(std::max<ROWCOL>(1, r.left));
    aRight.Add(r.right);
  }
  return aTop.GetSize() > 0;
}

BOOL CTBGrid::GetGraphData(T_GRAPH_D* pData) {
  if (!pData) return FALSE;
  pData->Clear();
  CDWordArray t, b, l, r;
  if (!GetGraphRange(t, b, l, r)) return FALSE;
  // Only the first selected range is graphed; one lying wholly in the headers ends before it
  // starts and is refused below.
  ROWCOL top = t[0], bottom = b[0], left = l[0], right = r[0];
  if (bottom < top || right < left) return FALSE;
  for (ROWCOL row = top; row <= bottom; ++row) pData->aRowLabels.Add(GetValueRowCol(row, 1));
  for (ROWCOL col = left; col <= right; ++col) {
    if (IsColHidden(col)) continue;
    T_GRAPH_ITEM item;
    CString title = GetColumnTitleForOutput(col);
    // "Title (unit)" is split into its title and unit label.
    int open = title.ReverseFind('(');
    // The last parenthesis counts: in "Load (kN)" it is at 5 of 9 characters, so the unit is the 2
    // characters from 6 and the title is "Load".
    if (open > 0 && title.GetLength() > open + 1 && title[title.GetLength() - 1] == ')') {
      item.strUnit = title.Mid(open + 1, title.GetLength() - open - 2);
      item.strTitle = title.Left(open);
      item.strTitle.TrimRight();
    } else {
      item.strTitle = title;
    }
    bool any = false;
    for (ROWCOL row = top; row <= bottom; ++row) {
      double v;
      if (TBText::ParseNumber(GetValueRowCol(row, col), v)) {
        item.aValues.Add(v);
        any = true;
      } else {
        // NAN holds the place of a cell without a number, so value i still belongs to row label i.
        item.aValues.Add(NAN);
      }
    }
    if (any) pData->aItems.Add(item);
  }
  return pData->aItems.GetSize() > 0;
}

BOOL CTBGrid::IsHiddenByIntend(ROWCOL nCol) { return m_hiddenByIntend.count(nCol) ? TRUE : FALSE; }

BOOL CTBGrid::Sort(CTBSortInfoArray& sortInfo) { return FALSE; }

void CTBGrid::OnGridBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
  CGXGridWnd::OnGridBeginPrinting(pDC, pInfo);
  // A failure stops the job and stays readable in CTBPrintPreview::GetLastError.
  int n = pInfo && pInfo->m_bPreview ? CTBPrintPreview::PreviewGrid(this, CTBPrintPreview::GetPreviewPath())
                                     : CTBPrintPreview::PrintGrid(this, CTBPrintPreview::GetOutputPath());
  if (!pInfo) return;
  // A positive page count becomes the last page; zero or less ends the job.
  if (n > 0)
    pInfo->SetMaxPage((UINT)n);
  else
    pInfo->m_bContinuePrinting = FALSE;
}
