// CTBColHdr: the column header of a result grid: H rows of C titles, each
// with a unit code whose current label is shown after it ("DX (m)"), and
// merged title cells. Header column c is grid column c + 1 (the core's
// leading column comes first); header row r is grid row r.
#pragma once

#include <vector>

#include "CString.h"
#include "gxtypes.h"

class CTBCore;

class CTBColHdr {
 public:
  explicit CTBColHdr(CTBCore* pCore) : m_pCore(pCore) {}

  // Sets the header's size; titles are kept where they still fit.
  void SetRowColCount(int nRows, int nCols);
  int GetRowCount() const { return m_nRows; }
  int GetColCount() const { return m_nCols; }
  // A title cell (1-based row and column) and its unit code.
  void SetTitle(int nRow, int nCol, LPCSTR lpszTitle, int nUnit = 0);
  // Merges the header cells r1..r2 x c1..c2 into one.
  void SetGroup(int nRow1, int nCol1, int nRow2, int nCol2);
  // The title as shown: the text, then " (unit)" when the unit code has a
  // label in the current system.
  CString GetTitleString(int nRow, int nCol) const;
  // The title and unit code as given.
  CString GetTitle(int nRow, int nCol) const;
  int GetUnit(int nRow, int nCol) const;
  // Writes the shown titles into the grid again (after SetTitle changes or
  // a unit change).
  void SetColHdrTitle();

  struct Group {
    int r1, c1, r2, c2;
  };
  const std::vector<Group>& GetGroups() const { return m_groups; }

 private:
  struct Cell {
    CString strTitle;
    int nUnit = 0;
  };
  const Cell* At(int nRow, int nCol) const;

  CTBCore* m_pCore;
  int m_nRows = 0, m_nCols = 0;
  std::vector<Cell> m_cells;  // row-major, (r - 1) * C + (c - 1)
  std::vector<Group> m_groups;
};
