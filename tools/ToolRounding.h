// Values the tools compute from the solver's printed output, stored to the
// seven significant digits the solver prints: digits past those say nothing
// and would make most of the sample file.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>

inline double ZynSignificant7(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", x);
  return std::strtod(text, nullptr);
}
