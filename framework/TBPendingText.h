// The text a cell gives the cells that follow it: the pending text of the
// current cell while it is being edited, else the cell's value; empty for a
// column id the grid does not show.
#pragma once

#include "CTBBrowserWndEx.h"

inline CString TBPendingText(CTBBrowserWndEx& grid, ROWCOL nRow, int nColID) {
  ROWCOL col;
  if (!grid.GetColumnNoFor(nColID, col)) return CString();
  CString text;
  if (grid.IsCurrentCell(nRow, col) && grid.IsActiveCurrentCell() && grid.GetCurrentCellText(text)) return text;
  const CGXCellValue* p = grid.PeekValueRowCol(nRow, col);
  return p ? CString(p->View()) : CString();
}
