// Cell texts of model tables, written straight into a reusable buffer:
// integers as "%d", reals as "%.15g". std::to_chars with the general format
// and precision 15 gives exactly the "%.15g" text, several times faster than
// snprintf, and a short buffer never allocates.
#pragma once

#include <charconv>
#include <string>

namespace TBCellText {

inline void Int(std::string& out, long long n) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, n);
  out.assign(buf, (size_t)(res.ptr - buf));
}

// "%d" of a 32-bit field (an unsigned field prints as its signed value).
inline void Int32(std::string& out, int n) { Int(out, n); }

inline void Real(std::string& out, double d) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
  out.assign(buf, (size_t)(res.ptr - buf));
}

// Whether text is exactly what Real writes for d.
inline bool Shows(const std::string& text, double d) {
  std::string shown;
  Real(shown, d);
  return shown == text;
}

}  // namespace TBCellText
