#include "CGXRange.h"

#include <algorithm>

CGXRange& CGXRange::SetCells(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight) {
  top = std::min(nTop, nBottom);
  bottom = std::max(nTop, nBottom);
  left = std::min(nLeft, nRight);
  right = std::max(nLeft, nRight);
  m_type = rtCells;
  m_bValid = TRUE;
  return *this;
}

CGXRange& CGXRange::SetRows(ROWCOL nFrom, ROWCOL nTo) {
  top = std::min(nFrom, nTo);
  bottom = std::max(nFrom, nTo);
  left = right = 0;
  m_type = rtRows;
  m_bValid = TRUE;
  return *this;
}

CGXRange& CGXRange::SetCols(ROWCOL nFrom, ROWCOL nTo) {
  left = std::min(nFrom, nTo);
  right = std::max(nFrom, nTo);
  top = bottom = 0;
  m_type = rtCols;
  m_bValid = TRUE;
  return *this;
}

CGXRange& CGXRange::SetTable() {
  top = left = bottom = right = 0;
  m_type = rtTable;
  m_bValid = TRUE;
  return *this;
}

BOOL CGXRange::IsCellInRange(ROWCOL nRow, ROWCOL nCol) const {
  if (!m_bValid) return FALSE;
  switch (m_type) {
    case rtTable: return TRUE;
    case rtRows: return nRow >= top && nRow <= bottom;
    case rtCols: return nCol >= left && nCol <= right;
    default: return nRow >= top && nRow <= bottom && nCol >= left && nCol <= right;
  }
}

CGXRange CGXRange::Expanded(ROWCOL nRowCount, ROWCOL nColCount) const {
  CGXRange r;
  if (!m_bValid) return r;
  switch (m_type) {
    case rtTable: r.SetCells(0, 0, nRowCount, nColCount); break;
    case rtRows: r.SetCells(top, 0, bottom, nColCount); break;
    case rtCols: r.SetCells(0, left, nRowCount, right); break;
    default: r = *this; break;
  }
  return r;
}

CGXRange& CGXRange::Clip(ROWCOL nRowCount, ROWCOL nColCount) {
  if (!m_bValid) return *this;
  *this = Expanded(nRowCount, nColCount);
  if (top > nRowCount || left > nColCount) {
    m_bValid = FALSE;
    return *this;
  }
  bottom = std::min(bottom, nRowCount);
  right = std::min(right, nColCount);
  return *this;
}

BOOL CGXRange::Intersects(const CGXRange& o) const {
  if (!m_bValid || !o.m_bValid) return FALSE;
  CGXRange a = Expanded(GX_MAXROWCOL, GX_MAXROWCOL), b = o.Expanded(GX_MAXROWCOL, GX_MAXROWCOL);
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
