#include "framework/TBRealText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "GXDigits15.h"

namespace TBRealText {
namespace {

constexpr char kPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

}  // namespace

void Real(std::string& out, double d) {
  uint64_t digits = 0;
  int x = 0;
  bool neg = false;
  if (d == 0) {
    out.assign(std::signbit(d) ? "-0" : "0");
    return;
  }
  // Subnormals, infinities and NaN, magnitudes outside the exact range and
  // exact halves take the general path.
  if (!GXDigits15::Digits(d, digits, x, neg)) {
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
