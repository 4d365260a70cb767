/*
 * Writes summation rows into the grid rows that follow a table's records, and takes their look
 * away again. A Writer opens on the core's post rows and turns block offsets into grid cells; what
 * it covers, resizes or hides is also noted in the block, so that Forget can undo it later. Forget
 * therefore has to run before the post rows are laid out anew, which SetPostRows sees to, and runs
 * once more each time a Writer opens. Changes go to the grid with GX_NOREDRAW.
 */
#include "framework/CTBPostSumBlock.h"

#include <cmath>

#include "CGXStyle.h"
#include "CMsgDll.h"
#include "CTBCore.h"

void CTBPostSumBlock::Forget(CTBCore* pCore) {
  if (!pCore) return;
  // A covering is undone by setting it to its own top left cell; rows past the present end of the
  // grid are passed over.
  for (const CGXRange& r : m_covered)
    if (r.top <= pCore->GetRowCount()) pCore->SetCoveredCellsRowCol(r.top, r.left, r.top, r.left, GX_NOREDRAW);
  m_covered.clear();
  for (ROWCOL r : m_heights) pCore->SetRowHeight(r, r, pCore->GetDefaultRowHeight(), nullptr, GX_NOREDRAW);
  m_heights.clear();
  for (ROWCOL r : m_hidden)
    if (r <= pCore->GetRowCount()) pCore->HideRows(r, r, FALSE, nullptr, GX_NOREDRAW);
  m_hidden.clear();
  // Only the look goes: values of rows that now show records belong to the
  // records, and post-row values are written again by the block.
  if (m_nTop && m_nTop <= pCore->GetRowCount() && pCore->GetColCount() > 0) {
    CGXRange rows;
    rows.SetCells(m_nTop, 1, m_nBottom, pCore->GetColCount());
    pCore->ClearCells(rows, TRUE, GX_NOREDRAW);
  }
  // Top row 0 means that no block is noted, so a second call in a row clears nothing.
  m_nTop = m_nBottom = 0;
}

void CTBPostSumBlock::SetPostRows(CTBCore* pCore, int nRows) {
  if (!pCore) return;
  Forget(pCore);
  pCore->InsertPrePostRows(0, nRows);
}

// The old look goes even when the core turns out to have no post rows. The writer counts as open
// only from the point where the read-only lock is lifted, so the destructor restores the lock just
// in that case.
CTBPostSumBlock::Writer::Writer(CTBPostSumBlock& block, CTBCore* pCore) : m_block(block), m_pCore(pCore) {
  if (!m_pCore) return;
  m_block.Forget(m_pCore);
  m_pCore->GetPostRecRange(m_nTop, m_nLeft, m_nBottom, m_nRight);
  if (m_nTop == 0) return;
  m_bOpen = true;
  m_bOldReadOnly = m_pCore->GetParam()->SetLockReadOnly(FALSE);
  m_block.m_nTop = (ROWCOL)m_nTop;
  m_block.m_nBottom = (ROWCOL)m_nBottom;
}

CTBPostSumBlock::Writer::~Writer() {
  if (m_bOpen) m_pCore->GetParam()->SetLockReadOnly(m_bOldReadOnly);
}

// The open flag matters here: a closed writer's range is all zeros, which the size formulas would
// count as one row and one column.
bool CTBPostSumBlock::Writer::InBlock(int nRow, int nCol) const {
  return m_bOpen && nRow >= 0 && nRow < GetRowCount() && nCol >= 0 && nCol < GetColCount();
}

void CTBPostSumBlock::Writer::SetTextColor(int nFirst, int nLast, COLORREF color) {
  if (!InBlock(nFirst, 0) || !InBlock(nLast, 0) || nLast < nFirst) return;
  CGXRange r;
  r.SetCells(Row(nFirst), (ROWCOL)m_nLeft, Row(nLast), (ROWCOL)m_nRight);
  m_pCore->SetStyleRange(r, CGXStyle().SetTextColor(color), gxOverride, 0, GX_NOREDRAW);
}

// A range with either corner outside the block is dropped whole, not clipped.
void CTBPostSumBlock::Writer::Cover(int nRow1, int nCol1, int nRow2, int nCol2) {
  if (!InBlock(nRow1, nCol1) || !InBlock(nRow2, nCol2) || nRow2 < nRow1 || nCol2 < nCol1) return;
  m_pCore->SetCoveredCellsRowCol(Row(nRow1), Col(nCol1), Row(nRow2), Col(nCol2), GX_NOREDRAW);
  m_block.m_covered.push_back(CGXRange(Row(nRow1), Col(nCol1), Row(nRow2), Col(nCol2)));
}

void CTBPostSumBlock::Writer::Title(int nRow, LPCSTR pszKey, COLORREF text, COLORREF interior) {
  if (!InBlock(nRow, 0)) return;
  // Text and style then go to column 0 alone, the cell that stands for the whole covering.
  Cover(nRow, 0, nRow, GetColCount() - 1);
  CGXStyle style;
  style.SetValue(CMsgDll::LoadStr(pszKey))
      .SetHorizontalAlignment(DT_CENTER)
      .SetInterior(interior)
      .SetTextColor(text);
  m_pCore->SetStyleRange(CGXRange(Row(nRow), Col(0)), style, gxOverride, 0, GX_NOREDRAW);
}

void CTBPostSumBlock::Writer::SetRowHeight(int nRow, int nHeight) {
  if (!InBlock(nRow, 0)) return;
  m_pCore->SetRowHeight(Row(nRow), Row(nRow), nHeight, nullptr, GX_NOREDRAW);
  m_block.m_heights.push_back(Row(nRow));
}

void CTBPostSumBlock::Writer::HeaderTitles(int nRow, int nCol, int nHdrRow, int nHdrFirst, int nHdrLast) {
  for (int h = nHdrFirst; h <= nHdrLast; ++h)
    Text(nRow, nCol + (h - nHdrFirst), m_pCore->GetColHdr()->GetTitleString(nHdrRow, h));
}

// With nCol 1, nHdrFirst 2 and nPairs 2, the pairs cover block columns 2-3 and 4-5 under the
// titles of header columns 2 and 4, and the lower row takes header columns 2 to 5.
void CTBPostSumBlock::Writer::PairHeading(int nRow, int nCol, int nHdrLead, int nHdrFirst, int nPairs) {
  Cover(nRow, nCol, nRow + 1, nCol);
  HeaderTitles(nRow, nCol, 1, nHdrLead, nHdrLead);
  for (int k = 0; k < nPairs; ++k) {
    const int c = nCol + 1 + 2 * k, h = nHdrFirst + 2 * k;
    Cover(nRow, c, nRow, c + 1);
    HeaderTitles(nRow, c, 1, h, h);
  }
  HeaderTitles(nRow + 1, nCol + 1, 2, nHdrFirst, nHdrFirst + 2 * nPairs - 1);
}

void CTBPostSumBlock::Writer::Text(int nRow, int nCol, const CString& text) {
  if (!InBlock(nRow, nCol)) return;
  m_pCore->SetValueRange(CGXRange(Row(nRow), Col(nCol)), text, gxOverride, 0, GX_NOREDRAW);
}

void CTBPostSumBlock::Writer::Number(int nRow, int nCol, double d) {
  if (!InBlock(nRow, nCol)) return;
  // A sum that rounds to nothing at the places its column shows reads
  // "0.000", not "-0.000": the sign of a rounding residue says nothing.
  const CGXStyle& style = m_pCore->LookupStyleRowCol(Row(nRow), Col(nCol));
  const int nPlaces = style.GetIncludePlaces() ? style.GetPlaces() : -1;
  // At 3 places the limit is 0.0005: -0.0003 becomes 0, while -0.0007 stays and shows as -0.001.
  if (std::signbit(d) && style.GetIncludeFormat() && style.GetFormat() == GX_FMT_FIXED && nPlaces >= 0 &&
      std::fabs(d) < 0.5 * std::pow(10.0, -nPlaces))
    d = 0.0;
  m_pCore->SetValueRange(CGXRange(Row(nRow), Col(nCol)), d, gxOverride, 0, GX_NOREDRAW);
}

void CTBPostSumBlock::Writer::HideRow(int nRow) {
  if (!InBlock(nRow, 0)) return;
  m_pCore->HideRows(Row(nRow), Row(nRow), TRUE, nullptr, GX_NOREDRAW);
  m_block.m_hidden.push_back(Row(nRow));
}
