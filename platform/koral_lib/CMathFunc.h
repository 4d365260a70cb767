// CMathFunc: small numeric helpers.
#pragma once

class CMathFunc {
 public:
  // Distance between two points.
  static double mathLength(double x1, double y1, double z1, double x2, double y2, double z2);
  // value rounded at `digits` decimals, half away from zero. Values within a
  // few ulps of a half (1 / 0.002 = 499.99999999999994) count as that half
  // or that whole, so mathRoundOff(1 / 0.002, 1) is 500.0. Negative digits
  // round to tens, hundreds...
  static double mathRoundOff(double value, int digits);
};
