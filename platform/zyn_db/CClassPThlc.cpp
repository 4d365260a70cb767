#include "CClassPThlc.h"

#include <cmath>
#include <cstdio>

std::string CClassPThlc::CheckRefs(UINT nKey, const T_PTHLC_D& rec, const CDBTxn* pTxn) const {
  std::string why = CClassPostT::CheckRefs(nKey, rec, pTxn);
  if (!why.empty()) return why;
  char buf[160];
  if (!std::isfinite(rec.dStep) || rec.dStep <= 0) {
    std::snprintf(buf, sizeof buf, ".step: %.15g is not a positive output step", rec.dStep);
    return buf;
  }
  // A few parts in a billion allow for the decimal texts of the two.
  const double dSteps = rec.dDuration / rec.dStep, dWhole = std::round(dSteps);
  if (!std::isfinite(dSteps) || dWhole < 1 || std::fabs(dSteps - dWhole) > 1e-9 * dWhole) {
    std::snprintf(buf, sizeof buf, ".duration: %.15g is not a whole number of steps of %.15g", rec.dDuration,
                  rec.dStep);
    return buf;
  }
  return {};
}
