#include "CMathFunc.h"

#include <cmath>

double CMathFunc::mathLength(double x1, double y1, double z1, double x2, double y2, double z2) {
  double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double CMathFunc::mathRoundOff(double value, int digits) {
  if (!std::isfinite(value)) return value;
  double scale = std::pow(10.0, digits);
  double scaled = value * scale;
  if (!std::isfinite(scaled)) return value;
  // Nudge by a relative tolerance so representation error does not decide
  // which way a half goes.
  double mag = std::fabs(scaled);
  double nudged = mag + mag * 1e-12;
  double r = std::floor(nudged + 0.5);
  return std::copysign(r, value) / scale;
}
