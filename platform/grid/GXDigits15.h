// GXDigits15: a real number's fifteen significant digits, rounded to
// nearest, from whole-number arithmetic: what "%.15g" (std::to_chars,
// general, precision 15) writes, without its fixed-precision path. Texts
// made this way (TBRealText) and numbers taken as those texts read back
// (an export writing a record's number as its cell's text says) agree.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace GXDigits15 {

namespace detail {
// |d| = m * 2^e with a 53-bit m. Scaled by 10^k = 5^k * 2^k, the value is
// m * 5^k / 2^-(e + k): with k at most 27, m * 5^k stays below 2^117, so the
// whole part and the remainder are exact in 128 bits.
inline constexpr int kMaxScale = 27;
inline constexpr auto kPow5 = [] {
  std::array<uint64_t, kMaxScale + 1> a{};
  a[0] = 1;
  for (size_t i = 1; i < a.size(); ++i) a[i] = a[i - 1] * 5;
  return a;
}();
inline constexpr uint64_t k1e14 = 100'000'000'000'000ull;
inline constexpr uint64_t k1e15 = 1'000'000'000'000'000ull;
// 10^(i - 14) for i = 0..29 (the nearest doubles): a first guess at a
// decimal exponent, which the exact scaling corrects when it errs.
inline constexpr double kPow10[] = {1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5,
                                    1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,  1e2,  1e3,  1e4,  1e5,
                                    1e6,   1e7,   1e8,   1e9,   1e10,  1e11, 1e12, 1e13, 1e14, 1e15};
}  // namespace detail

// The fifteen significant digits of |d| rounded to nearest (10^14 <=
// digits < 10^15), the decimal exponent x of the rounded value (it is
// digits * 10^(x - 14)) and the sign. false for zero, subnormals,
// infinities and NaN, magnitudes outside 1e-14 .. 1e15, and a value lying
// exactly halfway between two such values: those take the general path.
inline bool Digits(double d, uint64_t& digits, int& x, bool& neg) {
  using namespace detail;
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  neg = (bits >> 63) != 0;
  const int be = (int)((bits >> 52) & 0x7ff);
  if (be == 0 || be == 0x7ff) return false;
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int e = be - 1075, nBinExp = be - 1023;
  const double a = neg ? -d : d;
  // floor(nBinExp * log10 2), then one step up when a reaches the next power.
  x = (nBinExp * 78913) >> 18;
  if (x < -14 || x > 14) return false;
  x += a >= kPow10[x + 15] ? 1 : 0;
  for (int tries = 0; tries < 2; ++tries) {
    const int k = 14 - x;
    if (k < 0 || k > kMaxScale) return false;
    const unsigned __int128 n = (unsigned __int128)m * kPow5[(size_t)k];
    const int sh = -(e + k);
    if (sh <= 0 || sh >= 128) return false;
    const unsigned __int128 q = n >> sh;
    if (q >= k1e15 || q < k1e14) {
      x += q >= k1e15 ? 1 : -1;
      continue;
    }
    const unsigned __int128 rem = n - (q << sh);
    const unsigned __int128 half = (unsigned __int128)1 << (sh - 1);
    if (rem == half) return false;
    digits = (uint64_t)q + (rem > half ? 1 : 0);
    if (digits == k1e15) {
      digits = k1e14;
      ++x;
    }
    return true;
  }
  return false;
}

// The number d's "%.15g" text reads back as (the nearest double to its
// fifteen digits); false when Digits takes the general path or the
// scaling is not exact (then the caller reads the text itself). digits
// and 10^k (k <= 22) are exact doubles, and one division or product of
// exact operands rounds correctly: the same double a parse gives.
inline bool TextValue(double d, double& v) {
  static constexpr double kExact10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (d == 0) {
    v = d;
    return true;
  }
  uint64_t digits = 0;
  int x = 0;
  bool neg = false;
  if (!Digits(d, digits, x, neg)) return false;
  const int k = 14 - x;
  if (k > 22) return false;
  const double a = k >= 0 ? (double)digits / kExact10[k] : (double)digits * kExact10[-k];
  v = neg ? -a : a;
  return true;
}

}  // namespace GXDigits15
