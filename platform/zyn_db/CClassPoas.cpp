#include "CClassPoas.h"

#include <string>

CString CClassPoas::GetStepName(int nLast, int nStep, int, int nFactor) {
  if (nStep >= 1 && nStep <= nLast) return CString(("S" + std::to_string((long long)nStep * nFactor)).c_str());
  static const char* const envelopes[3] = {"MAX", "MIN", "ABS"};
  if (nStep > nLast && nStep <= nLast + 3) return CString(envelopes[nStep - nLast - 1]);
  return CString();
}
