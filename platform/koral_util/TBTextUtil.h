// Text helpers of the table framework: number checks, the "=" formula
// evaluator and the comparison of sort texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "afx.h"

namespace TBText {

// A whole number with optional surrounding blanks and sign, within the range
// of a 32-bit long. On FALSE, nErr is the 0-based position of the first bad
// character (the length of the text when it ends too early; 0 for an empty
// text).
BOOL IsValidLong(LPCSTR text, int& nErr);
// A real number (optional sign, digits with an optional point, optional
// exponent) with optional surrounding blanks; infinities and NaN refused.
BOOL IsValidDouble(LPCSTR text, int& nErr);

// Evaluates "=expr" (+ - * /, parentheses, unary signs, numbers). TRUE and
// the value when the text is a well-formed formula with a finite result.
BOOL EvalFormula(LPCSTR text, double& value);

// The whole text as a number (surrounding blanks allowed); FALSE otherwise.
BOOL ParseNumber(LPCSTR text, double& value);
// The same for a text that need not end in NUL; a plain number (the form
// cells store) is read without a copy.
bool ParseSortNumber(std::string_view text, double& value);

// The same, also for a number followed by " - " and a text ("12 - 1/2", a
// member and its part): the number, and the suffix from " - " on (empty for
// a plain number).
bool ParseSortNumberWithSuffix(std::string_view text, double& value, std::string_view& suffix);

// The common case of the above, inline for loops over many cells: a whole
// number of up to 15 digits, alone or followed by " - " and a text (read
// without the conversion of a real). FALSE (nothing set) for any other
// text, which the function above reads.
inline bool ParseWholeSortNumber(std::string_view text, double& value, std::string_view& suffix) {
  const char* b = text.data();
  const char* e = b + text.size();
  const char* q = b;
  uint64_t n = 0;
  while (q < e && q - b < 16 && *q >= '0' && *q <= '9') n = n * 10 + (uint64_t)(*q++ - '0');
  if (q == b || q - b > 15) return false;
  if (q != e && (e - q <= 3 || q[0] != ' ' || q[1] != '-' || q[2] != ' ')) return false;
  value = (double)n;
  suffix = std::string_view(q, (size_t)(e - q));
  return true;
}

// Order of two sort texts: numeric when bNumeric (texts that are not numbers
// sort after numbers, and among themselves by bytes), else by bytes. In a
// numeric order a number with a " - " suffix sorts with its number, after
// the plain number, by the suffix's bytes (3, 12, 12 - 1/2, 12 - 2/2).
// Negative, zero or positive.
int CompareSortText(LPCSTR a, LPCSTR b, BOOL bNumeric);

}  // namespace TBText
