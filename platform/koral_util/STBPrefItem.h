// One column's display preference, as a table's registration callback lists
// it: value kind (1 integer, 2 real, 3 text), number notation (0 none,
// 1 exponent, 2 fixed-point, 3 general), decimal places (0-6) and width in
// pixels (0 closes the column).
#pragma once

#include "afx.h"

struct STBPrefItem {
  int m_nValueKind = 3;
  int m_nNotation = 0;
  int m_nDecimals = 0;
  int m_nWidth = 0;

  constexpr STBPrefItem() = default;
  constexpr STBPrefItem(int nValueKind, int nNotation, int nDecimals, int nWidth)
      : m_nValueKind(nValueKind), m_nNotation(nNotation), m_nDecimals(nDecimals), m_nWidth(nWidth) {}

  bool operator==(const STBPrefItem&) const = default;
};

typedef CArray<STBPrefItem> CTBPrefItemArray;

// A table's preference callback: appends one item per column, key column
// first.
typedef void (*PFN_TBPREFINFO)(CArray<STBPrefItem>* pItems);
