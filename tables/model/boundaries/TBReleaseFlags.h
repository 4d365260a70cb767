// The flag texts of the release tables: one character per component,
// written as a number with leading zeros ("1" -> "000001" for six
// components), so a text longer than the flag keeps its first characters.
// Only the digits 0 and 1 make a flag; anything else is refused.
#pragma once

#include <string>

#include "CString.h"

namespace tbflags {

// Whether the text is one or more of the digits 0 and 1.
inline bool IsDigitFlag(const CString& s) {
  if (s.IsEmpty()) return false;
  for (int i = 0; i < s.GetLength(); ++i)
    if (s[i] != '0' && s[i] != '1') return false;
  return true;
}

// The n characters a digit text gives: its value written with n places and
// leading zeros, cut to its first n characters.
inline std::string Normalised(const CString& s, int n) {
  std::string t = s.str();
  const size_t first = t.find_first_not_of('0');
  t = first == std::string::npos ? std::string() : t.substr(first);
  if ((int)t.size() >= n) return t.substr(0, (size_t)n);
  return std::string((size_t)n - t.size(), '0') + t;
}

}  // namespace tbflags
