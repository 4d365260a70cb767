// Cell texts of model tables, written straight into a reusable buffer:
// integers as "%d", reals as "%.15g" or "%.*f", exactly the texts
// std::to_chars makes with the precision (itself several times faster than
// snprintf), whole numbers as integers and other reals through TBRealText,
// faster still. A short buffer never allocates.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/TBRealText.h"

namespace TBCellText {

// "%d" added to out.
inline void AppendInt(std::string& out, long long n) {
  char buf[24];
  out.append(buf, (size_t)(std::to_chars(buf, buf + sizeof buf, n).ptr - buf));
}

inline void Int(std::string& out, long long n) {
  out.clear();
  AppendInt(out, n);
}

// "%d" of a 32-bit field (an unsigned field prints as its signed value).
inline void Int32(std::string& out, int n) { Int(out, n); }

namespace detail {
// A whole number below 10^15 (and not -0) has the same text in "%.15g" and
// as an integer; converting an integer is many times faster than a real,
// and whole numbers are common cell values (coordinates in millimetres,
// angles, counts). Its digits are written at p; the end, or null for any
// other value.
inline char* WholeNumber(double d, char* p, char* e) {
  if (!(std::fabs(d) < 1e15)) return nullptr;
  const long long n = (long long)d;
  if ((double)n != d || (n == 0 && std::signbit(d))) return nullptr;
  return std::to_chars(p, e, n).ptr;
}
}  // namespace detail

// "%.15g".
inline void Real(std::string& out, double d) {
  char buf[32];
  if (char* e = detail::WholeNumber(d, buf, buf + sizeof buf)) {
    out.clear();
    out.append(buf, (size_t)(e - buf));  // append: a plainer path than assign's
  } else {
    TBRealText::Real(out, d);
  }
}

// "%.*f" with nPlaces decimals.
inline void Fixed(std::string& out, double d, int nPlaces) {
  char buf[512];
  if (nPlaces >= 0 && nPlaces < 64) {
    if (char* e = detail::WholeNumber(d, buf, buf + 32)) {
      if (nPlaces > 0) {
        *e++ = '.';
        std::memset(e, '0', (size_t)nPlaces);
        e += nPlaces;
      }
      out.clear();
      out.append(buf, (size_t)(e - buf));
      return;
    }
  }
  const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, nPlaces);
  out.clear();
  out.append(buf, res.ec == std::errc() ? (size_t)(res.ptr - buf) : 0);
}

// Whether text is exactly what Real writes for d.
inline bool Shows(const std::string& text, double d) {
  std::string shown;
  Real(shown, d);
  return shown == text;
}

}  // namespace TBCellText
