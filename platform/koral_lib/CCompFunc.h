// CCompFunc: comparisons shared by the tables.
#pragma once

#include "afxtypes.h"

class CCompFunc {
 public:
  // Name equality used by the name-to-key lookups: TRUE when both texts are
  // byte for byte equal (case and blanks count; null equals ""). This is an
  // equality test, not an ordering.
  static BOOL CompString(LPCSTR a, LPCSTR b);
  // qsort comparators, ascending.
  static int UINTAsc(const void* a, const void* b);
  static int intAsc(const void* a, const void* b);
  // qsort comparator for arrays of CString, ascending by bytes.
  static int CStringAsc(const void* a, const void* b);
};
