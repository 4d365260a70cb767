#include "framework/TBRealText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace TBRealText {
namespace {

// |d| = m * 2^e with a 53-bit m. Scaled by 10^k = 5^k * 2^k, the value is
// m * 5^k / 2^-(e + k): with k at most 27, m * 5^k stays below 2^117, so the
// whole part and the remainder are exact in 128 bits.
constexpr int kMaxScale = 27;
constexpr auto kPow5 = [] {
  std::array<uint64_t, kMaxScale + 1> a{};
  a[0] = 1;
  for (size_t i = 1; i < a.size(); ++i) a[i] = a[i - 1] * 5;
  return a;
}();
constexpr uint64_t k1e14 = 100'000'000'000'000ull;
constexpr uint64_t k1e15 = 1'000'000'000'000'000ull;

constexpr char kPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// 10^(i - 14) for i = 0..29 (the nearest doubles): a first guess at a
// decimal exponent, which the exact scaling below corrects when it errs.
constexpr double kPow10[] = {1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5,
                             1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,  1e2,  1e3,  1e4,  1e5,
                             1e6,   1e7,   1e8,   1e9,   1e10,  1e11, 1e12, 1e13, 1e14, 1e15};

// The fifteen significant digits of a = m * 2^e (a > 0, 2^nBinExp <= a <
// 2^(nBinExp + 1)) rounded to nearest, and the decimal exponent x of the
// rounded value (it is digits * 10^(x - 14)). false when a is out of the
// exact range or lies exactly halfway between two such values.
bool Digits15(double a, uint64_t m, int e, int nBinExp, uint64_t& digits, int& x) {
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

}  // namespace

void Real(std::string& out, double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  const bool neg = (bits >> 63) != 0;
  const int be = (int)((bits >> 52) & 0x7ff);
  const uint64_t frac = bits & ((uint64_t{1} << 52) - 1);
  if (be == 0 && frac == 0) {
    out.assign(neg ? "-0" : "0");
    return;
  }
  uint64_t digits = 0;
  int x = 0;
  // Subnormals, infinities and NaN, magnitudes outside the exact range and
  // exact halves take the general path.
  if (be == 0 || be == 0x7ff || !Digits15(neg ? -d : d, frac | (uint64_t{1} << 52), be - 1075, be - 1023, digits, x)) {
    char buf[32];
    out.assign(buf, (size_t)(std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15).ptr - buf));
    return;
  }
  // Two halves of seven and eight digits, two digits at a time: the
  // halves' divisions do not wait for each other. Zeros follow the digits,
  // so the copies below are of a fixed length (no call) and pad for free.
  char dig[32];
  std::memset(dig + 15, '0', sizeof dig - 15);
  uint32_t hi = (uint32_t)(digits / 100'000'000), lo = (uint32_t)(digits % 100'000'000);
  for (int i = 13; i >= 7; i -= 2) {
    const uint32_t r = lo % 100;
    lo /= 100;
    dig[i] = kPairs[2 * r];
    dig[i + 1] = kPairs[2 * r + 1];
  }
  for (int i = 5; i >= 1; i -= 2) {
    const uint32_t r = hi % 100;
    hi /= 100;
    dig[i] = kPairs[2 * r];
    dig[i + 1] = kPairs[2 * r + 1];
  }
  dig[0] = (char)('0' + hi);
  int n = 15;
  while (dig[n - 1] == '0') --n;

  // "%g": the exponent form below 1e-4 and from 1e15 on, trailing zeros
  // dropped, and the point with them when nothing follows it.
  char buf[48];
  char* p = buf;
  if (neg) *p++ = '-';
  if (x < -4 || x >= 15) {
    p[0] = dig[0];
    p[1] = '.';
    std::memcpy(p + 2, dig + 1, 16);
    p += n > 1 ? n + 1 : 1;
    const int ax = x < 0 ? -x : x;  // two digits within the exact range
    p[0] = 'e';
    p[1] = x < 0 ? '-' : '+';
    p[2] = (char)('0' + ax / 10);
    p[3] = (char)('0' + ax % 10);
    p += 4;
  } else if (x >= 0) {
    std::memcpy(p, dig, 16);
    p += x + 1;
    if (n > x + 1) {
      *p = '.';
      std::memcpy(p + 1, dig + x + 1, 16);
      p += n - x;
    }
  } else {
    std::memcpy(p, "0.000", 5);
    p += 1 - x;
    std::memcpy(p, dig, 16);
    p += n;
  }
  out.assign(buf, (size_t)(p - buf));
}

}  // namespace TBRealText
