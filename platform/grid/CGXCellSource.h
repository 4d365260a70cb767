// The seam between the grid and whatever holds its cell values.
//
// The grid asks its source for a cell's typed value (a number, a text or a
// check state) and, separately, for the cell's attributes. Rows and columns
// here are the source's own: the grid maps a shown row to a source row
// before it asks. The grid's own CGXCellStore is the default source; a
// source that keeps numbers as numbers hands them over as such and the
// grid makes the text only when a cell is shown, copied or exported.
#pragma once

#include <string_view>
#include <vector>

#include "gxtypes.h"

class CGXCellValue;
class CGXStyle;

// A cell's value as a source hands it.
struct CGXCellData {
  enum Kind : unsigned char { kNone, kNumber, kText, kCheck };
  Kind nKind = kNone;
  // kNumber: the number (dValue); kText: the text; kCheck: bChecked.
  // A numeric value a source keeps as text comes as kText with bNumeric.
  double dValue = 0;
  std::string_view text;
  bool bChecked = false;
  bool bNumeric = false;
};

class CGXCellSource {
 public:
  virtual ~CGXCellSource() = default;

  // ---- Reading ----------------------------------------------------------
  // The typed value of a cell; FALSE (kind kNone) when the cell holds none.
  virtual BOOL GetCellData(ROWCOL nRow, ROWCOL nCol, CGXCellData& data) = 0;
  // The stored value object of a cell when the source keeps one (the text
  // API reads it without a copy); nullptr when the cell is empty or the
  // source makes its values on demand.
  virtual const CGXCellValue* PeekCell(ROWCOL nRow, ROWCOL nCol) const { return nullptr; }
  // Attributes the source gives a cell (colours, read-only, enabled ...),
  // laid over the cell's stored style. FALSE when it gives none.
  virtual BOOL GetCellAttributes(ROWCOL nRow, ROWCOL nCol, CGXStyle& style) { return FALSE; }

  // ---- Writing (a read-only source refuses) --------------------------------
  // Stores a text of a type (GX_VT_STRING / GX_VT_NUMERIC); nColsHint sizes
  // a new row.
  virtual BOOL StoreCell(ROWCOL nRow, ROWCOL nCol, std::string_view text, WORD nValueType, ROWCOL nColsHint) {
    return FALSE;
  }
  // Back to "no value".
  virtual void ClearCell(ROWCOL nRow, ROWCOL nCol) {}

  // ---- Structure (follows the grid's rows and columns) ---------------------
  virtual void InsertRows(ROWCOL nRow, ROWCOL nCount) {}
  virtual void RemoveRows(ROWCOL nFrom, ROWCOL nTo) {}
  // The rows listed (ascending, distinct) go; the rows between them move up
  // together. By default one at a time, from the last.
  virtual void RemoveRowSet(const std::vector<ROWCOL>& rows) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) RemoveRows(*it, *it);
  }
  virtual void InsertCols(ROWCOL nCol, ROWCOL nCount) {}
  virtual void RemoveCols(ROWCOL nFrom, ROWCOL nTo) {}
  // Rows nFirst.. take the rows listed in order (order[i] = the old row that
  // becomes row nFirst + i); every row of the span is listed once. FALSE when
  // the source cannot reorder its rows.
  virtual BOOL PermuteRows(ROWCOL nFirst, const std::vector<ROWCOL>& order) { return FALSE; }
  // Columns move: newOf[oldCol] = new column, for columns 0..newOf.size()-1.
  virtual BOOL PermuteCols(const std::vector<ROWCOL>& newOf) { return FALSE; }
};
