// CTBRecHdr: the fields of a result record. The n-th AddFld is field n;
// a field sits in row recRow (1-based) of its record's block of grid rows
// and in header column c, that is grid column c + 1.
#pragma once

#include <vector>

#include "CString.h"
#include "gxtypes.h"

class CTBRecHdr {
 public:
  struct Field {
    int nRecRow = 1;
    int nCol = 1;      // header column
    CString strTitle;
    int nKind = 3;     // 1 integer, 2 real, 3 text
    int nUnit = 0;
  };

  void AddFld(int nRecRow, int nCol, LPCSTR lpszTitle, int nKind, int nUnit = 0);
  // Closes the list: the record's row count and the cell -> field table.
  void EndAdd();
  void RemoveAll();

  int GetFieldCount() const { return (int)m_fields.size(); }
  // Field n (1-based); null outside 1..count.
  const Field* GetField(int n) const {
    return n >= 1 && n <= (int)m_fields.size() ? &m_fields[(size_t)n - 1] : nullptr;
  }
  // Grid rows one record takes (the largest record row, at least 1).
  int GetRecRowCount() const { return m_nRecRows; }
  // The field shown in record row recRow, grid column col; 0 when none.
  int FieldAt(int nRecRow, ROWCOL nGridCol) const;

 private:
  std::vector<Field> m_fields;
  int m_nRecRows = 1;
  ROWCOL m_nGridCols = 0;
  std::vector<int> m_fieldAt;  // (recRow - 1) * (m_nGridCols + 1) + grid column
};
