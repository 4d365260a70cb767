// A rectangular range of cells, or whole rows, whole columns, or the table.
// Row and column ranges keep their unused coordinates at 0; use
// GetBottom/GetRight-style helpers with the grid's counts to expand them.
#pragma once

#include "gxtypes.h"

class CGXRange {
 public:
  enum RangeType { rtCells = 0, rtRows = 1, rtCols = 2, rtTable = 3 };

  ROWCOL top = 0, left = 0, bottom = 0, right = 0;
  BOOL m_bValid = FALSE;
  int m_type = rtCells;

  CGXRange() = default;
  CGXRange(ROWCOL nRow, ROWCOL nCol) { SetCells(nRow, nCol); }
  CGXRange(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight) { SetCells(nTop, nLeft, nBottom, nRight); }

  CGXRange& SetCells(ROWCOL nRow, ROWCOL nCol) { return SetCells(nRow, nCol, nRow, nCol); }
  CGXRange& SetCells(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight);
  CGXRange& SetRows(ROWCOL nFrom) { return SetRows(nFrom, nFrom); }
  CGXRange& SetRows(ROWCOL nFrom, ROWCOL nTo);
  CGXRange& SetCols(ROWCOL nFrom) { return SetCols(nFrom, nFrom); }
  CGXRange& SetCols(ROWCOL nFrom, ROWCOL nTo);
  CGXRange& SetTable();

  BOOL IsValid() const { return m_bValid; }
  BOOL IsCells() const { return m_type == rtCells; }
  BOOL IsRows() const { return m_type == rtRows; }
  BOOL IsCols() const { return m_type == rtCols; }
  BOOL IsTable() const { return m_type == rtTable; }

  // Whether the cell lies in the range (whole rows/cols/table cover every
  // column/row/cell).
  BOOL IsCellInRange(ROWCOL nRow, ROWCOL nCol) const;
  BOOL IsCellInRange(const CGXRange& cell) const { return IsCellInRange(cell.top, cell.left); }
  // The range as explicit cells, with whole rows/cols spanning up to the
  // given counts (header row/column included for whole columns/rows).
  CGXRange Expanded(ROWCOL nRowCount, ROWCOL nColCount) const;
  // Clips to rows 0..nRowCount and cols 0..nColCount; invalid when empty.
  CGXRange& Clip(ROWCOL nRowCount, ROWCOL nColCount);
  BOOL Intersects(const CGXRange& r) const;

  ROWCOL GetHeight() const { return m_bValid && bottom >= top ? bottom - top + 1 : 0; }
  ROWCOL GetWidth() const { return m_bValid && right >= left ? right - left + 1 : 0; }
  ROWCOL GetTop() const { return top; }
  ROWCOL GetLeft() const { return left; }
  ROWCOL GetBottom() const { return bottom; }
  ROWCOL GetRight() const { return right; }

  bool operator==(const CGXRange& o) const {
    return m_bValid == o.m_bValid && m_type == o.m_type && top == o.top && left == o.left &&
           bottom == o.bottom && right == o.right;
  }
  bool operator!=(const CGXRange& o) const { return !(*this == o); }
};
