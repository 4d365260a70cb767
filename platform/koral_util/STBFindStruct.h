// The find state that every table of a process shares.
#pragma once

#include "afx.h"

struct STBFindStruct {
  CString m_strFind;        // text searched for
  BOOL m_bIgnoreCase = TRUE;
  BOOL m_bWholeWord = FALSE;
  BOOL m_bDownward = TRUE;
  // Cell the next search starts from (inclusive), as a linear position
  // over the data cells, row by row: (row - 1) * columns + (col - 1).
  // Callers step it by one row (CTBGrid::FindRowStep) down or up, so a
  // search goes on from the row below (or above) the current cell.
  long m_nStartPos = 0;
};
