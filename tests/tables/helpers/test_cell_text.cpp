// Cell texts of reals, whole numbers written as integers and others by
// exact integer scaling, must be exactly what std::to_chars makes with the
// format's precision ("%.15g", "%.*f"), for every kind of value a model
// holds and for arbitrary bit patterns.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "framework/TBCellText.h"

namespace {

std::string General15(double d) {
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15).ptr);
}
std::string FixedN(double d, int n) {
  char buf[512];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, n).ptr);
}

// Values at the edges of the formats' choices, and the kinds of values
// tables show: whole numbers, decimal fractions, results of arithmetic.
std::vector<double> EdgeValues() {
  std::vector<double> v = {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 1.5, 2.5, 0.125, 3.3 * 1.05, 1.0 / 3.0, 2.0 / 3.0,
                           15.0, 45.0, 359.999999, 0.0000005, 0.0000015, 0.0001, 0.00001, 0.000099999,
                           1e14, 1e15, 1e16, 999999999999999.0, 99999999999999.9, 123456789012345.0,
                           1234567890123456.0, 1e-5, 1e-4, 9.5e-5, 1e100, 1e-100, 1e308, DBL_MAX, DBL_MIN,
                           DBL_MIN / 4, std::numeric_limits<double>::denorm_min(), 4.35, 0.15, 2.675, 1e9,
                           999999999.9999995, 1e9 - 0.0000005, 123.4565, 1.0000005, 0.1 + 0.2,
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::nan("")};
  for (int e = -20; e <= 20; ++e) {
    const double p = std::pow(10.0, e);
    v.insert(v.end(), {p, -p, p * 1.5, std::nextafter(p, 0.0), std::nextafter(p, 1e300)});
  }
  return v;
}

TEST(CellText, RealsAreExactlyTheirGeneralFifteenDigitText) {
  for (double d : EdgeValues()) {
    std::string s;
    TBCellText::Real(s, d);
    EXPECT_EQ(s, General15(d)) << "value " << General15(d);
  }
  std::mt19937_64 rng(12345);
  std::uniform_real_distribution<double> uni(-1e6, 1e6);
  std::uniform_int_distribution<int> digits(0, 8);
  std::string s;
  for (int i = 0; i < 200000; ++i) {
    // Arbitrary bit patterns, uniform values, and values of few decimals.
    uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    const double u = uni(rng);
    const double r = std::round(u * std::pow(10.0, digits(rng))) / std::pow(10.0, digits(rng));
    for (double x : {d, u, r}) {
      TBCellText::Real(s, x);
      ASSERT_EQ(s, General15(x)) << "value " << General15(x);
    }
  }
}

// Reals that are not whole numbers take the exact integer scaling; it
// gives to_chars' "%.15g" for every double:
// whole numbers, short decimals, every magnitude in and out of its exact
// range, values just below a power of ten (a wrong first guess at the
// exponent), exact halves between two fifteen-digit texts (round to even)
// and the values beside them and beside decimal halves (decided by the
// exact value), nines that carry into a new digit, signed zeros,
// subnormals, infinities and NaN.
TEST(CellText, RealsByExactScalingMatchAtEveryMagnitudeAndHalf) {
  std::string fast, ref;
  int nBad = 0;
  auto check = [&](double d) {
    for (double v : {d, -d, std::nextafter(d, 0.0), std::nextafter(d, HUGE_VAL)}) {
      TBCellText::Real(fast, v);
      ref = General15(v);
      if (fast != ref && ++nBad <= 5) ADD_FAILURE() << std::hexfloat << v << ": " << fast << " != " << ref;
    }
  };
  for (double d : {0.0, 1.0, 0.5, 0.1, 0.25, 3.0, 100.0, 1e-4, 1e-5, 1e-13, 1e-14, 1e14, 1e15, 1e16, 1e-300, 1e300,
                   5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 999999999999999.5, 999999999999999.4,
                   99999.99999999999, 9.9999999999999995, 0.000099999999999999995, 1.0000000000000005,
                   123456789012345.5, 1234567890123455.0, 0.1234567890123455, 0.00012345678901234567,
                   HUGE_VAL, std::nan("")})
    check(d);
  std::mt19937_64 g(26);
  for (int i = 0; i < 20000; ++i) {
    uint64_t bits = g();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    check(d);
    check(std::pow(10.0, std::uniform_real_distribution<double>(-16, 17)(g)));
    const double scale = std::pow(10.0, (int)(g() % 34) - 20);
    check((double)(g() % 1'000'000) * scale);
    check((double)(g() % 10'000'000'000'000'000ull) * scale);
    check(((double)(g() % 100'000'000'000'000ull) * 10 + 5) * scale);
    check(std::ldexp((double)(g() % (1ull << 52)) * 2 + 1, -(int)(g() % 80)));
  }
  EXPECT_EQ(nBad, 0);
}

TEST(CellText, FixedTextsAreExactlyTheirDecimalText) {
  std::string s;
  for (int n : {0, 1, 2, 3, 6, 10, 15})
    for (double d : EdgeValues()) {
      TBCellText::Fixed(s, d, n);
      EXPECT_EQ(s, FixedN(d, n)) << "value " << General15(d) << ", " << n << " decimals";
    }
  std::mt19937_64 rng(6789);
  std::uniform_real_distribution<double> angle(-720.0, 720.0);
  std::uniform_int_distribution<int> places(0, 9);
  for (int i = 0; i < 200000; ++i) {
    const double a = angle(rng);
    const double tidy = std::round(a * std::pow(10.0, places(rng))) / std::pow(10.0, places(rng));
    uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    for (double x : {a, tidy, d}) {
      const int n = places(rng);
      TBCellText::Fixed(s, x, n);
      ASSERT_EQ(s, FixedN(x, n)) << "value " << General15(x) << ", " << n << " decimals";
    }
  }
}

}  // namespace
