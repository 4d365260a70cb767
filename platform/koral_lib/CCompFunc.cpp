/*
 * Provides a byte-wise text equality test and three-way comparators returning -1, 0 or 1.
 */
#include "CCompFunc.h"

#include <cstring>

#include "CString.h"

BOOL CCompFunc::CompString(LPCSTR a, LPCSTR b) {
  return std::strcmp(a ? a : "", b ? b : "") == 0;
}

int CCompFunc::UINTAsc(const void* a, const void* b) {
  UINT x = *static_cast<const UINT*>(a), y = *static_cast<const UINT*>(b);
  // Compared rather than subtracted: 3000000000 - 1 does not fit an int and would come out with
  // the wrong sign.
  return x < y ? -1 : (x > y ? 1 : 0);
}

int CCompFunc::intAsc(const void* a, const void* b) {
  int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

int CCompFunc::CStringAsc(const void* a, const void* b) {
  const CString& x = *static_cast<const CString*>(a);
  const CString& y = *static_cast<const CString*>(b);
  return x.str().compare(y.str()) < 0 ? -1 : (x == y ? 0 : 1);
}
