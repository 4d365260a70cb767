/*
 * Checks typed numbers, evaluates "=" formulas and orders cell texts by scanning their characters.
 * The two validators walk the syntax by hand, so that they can tell where a text fails.
 * ParseNumber converts only what IsValidDouble accepts, and ParseSortNumber falls back on it when
 * from_chars does not take the whole text. CompareSortText reaches both through the suffix parser
 * when the order is numeric. Nothing is kept between calls.
 */
#include "TBTextUtil.h"

#include <cctype>
#include <charconv>
#include <string>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace TBText {

namespace {

// NUL is not a blank, so the loops that skip blanks stop at the end of a text.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

BOOL IsValidLong(LPCSTR text, int& nErr) {
  nErr = 0;
  if (!text) return FALSE;
  const char* p = text;
  while (IsBlank(*p)) ++p;
  bool neg = false;
  if (*p == '+' || *p == '-') neg = (*p++ == '-');
  const char* digits = p;
  long long v = 0;
  // The negative range reaches one further: "-2147483648" passes, while "2147483648" fails at its
  // last digit with nErr 9.
  const long long limit = neg ? 2147483648LL : 2147483647LL;
  while (std::isdigit((unsigned char)*p)) {
    v = v * 10 + (*p - '0');
    // Tested after each digit, so v stays below about 2.2e10 and a long run of digits cannot
    // overflow it.
    if (v > limit) {
      nErr = (int)(p - text);
      return FALSE;
    }
    ++p;
  }
  if (p == digits) {
    nErr = (int)(p - text);
    return FALSE;
  }
  const char* end = p;
  while (IsBlank(*p)) ++p;
  if (*p) {
    nErr = (int)(end - text);
    return FALSE;
  }
  return TRUE;
}

BOOL IsValidDouble(LPCSTR text, int& nErr) {
  nErr = 0;
  if (!text) return FALSE;
  const char* p = text;
  while (IsBlank(*p)) ++p;
  if (*p == '+' || *p == '-') ++p;
  // Counted on both sides of the point together: "5." and ".5" pass, "." alone does not.
  int nDigits = 0;
  while (std::isdigit((unsigned char)*p)) { ++p; ++nDigits; }
  if (*p == '.') {
    ++p;
    while (std::isdigit((unsigned char)*p)) { ++p; ++nDigits; }
  }
  if (nDigits == 0) {
    nErr = (int)(p - text);
    return FALSE;
  }
  if (*p == 'e' || *p == 'E') {
    const char* e = p++;
    if (*p == '+' || *p == '-') ++p;
    if (!std::isdigit((unsigned char)*p)) {
      nErr = (int)(p - text);
      (void)e;
      return FALSE;
    }
    while (std::isdigit((unsigned char)*p)) ++p;
  }
  const char* end = p;
  while (IsBlank(*p)) ++p;
  if (*p) {
    nErr = (int)(end - text);
    return FALSE;
  }
  // The syntax is right by now; the conversion finds what is too large, such as "1e999", which
  // becomes infinite. No single character is to blame, so the position is 0.
  double v = std::strtod(text, nullptr);
  if (!std::isfinite(v)) {
    nErr = 0;
    return FALSE;
  }
  return TRUE;
}

BOOL ParseNumber(LPCSTR text, double& value) {
  int err;
  if (!IsValidDouble(text, err)) return FALSE;
  value = std::strtod(text, nullptr);
  return TRUE;
}

bool ParseSortNumber(std::string_view text, double& value) {
  if (text.empty()) return false;
  // Leading blanks, as a right-aligned "%15g" writes them, are no reason
  // for the slow path.
  const char* b = text.data();
  const char* e = b + text.size();
  while (b != e && IsBlank(*b)) ++b;
  auto res = std::from_chars(b, e, value);
  // from_chars takes neither a leading '+' nor trailing blanks, so "+5" and "5 " go on to the copy
  // below. It does read "inf" and "nan", hence the finite test.
  if (b != e && res.ec == std::errc() && res.ptr == e && std::isfinite(value)) return true;
  std::string copy(text);
  return ParseNumber(copy.c_str(), value) != FALSE;
}

// The suffix is a view into text's own characters and lives no longer than they do. The value
// counts only when the result is true, since a failed attempt may have written it.
bool ParseSortNumberWithSuffix(std::string_view text, double& value, std::string_view& suffix) {
  suffix = {};
  // Most sort texts are whole numbers (keys, member numbers), alone or with
  // a member's part.
  if (ParseWholeSortNumber(text, value, suffix)) return true;
  const char* b = text.data();
  // "12 - 1/2": a member number and the text of its part. Looked for first:
  // a table of divided members holds many, and the whole text is no number.
  const size_t at = text.find(" - ");
  if (at == std::string_view::npos || at == 0) return ParseSortNumber(text, value);
  auto res = std::from_chars(b, b + at, value);
  if (res.ec != std::errc() || res.ptr != b + at || !std::isfinite(value)) {
    // The part before " - " gets the slower reading too ("+12 - 1/2"); if it is still no number,
    // the text is judged whole.
    if (!ParseSortNumber(text.substr(0, at), value)) return ParseSortNumber(text, value);
  }
  suffix = text.substr(at);
  return true;
}

namespace {

// Recursive descent over: expr = term {(+|-) term}; term = factor {(*|/)
// factor}; factor = [+|-] factor | number | "(" expr ")".
struct FormulaParser {
  const char* p;
  int depth = 0;
  // Once false it stays false; parsing may run on, but EvalFormula then drops the result.
  bool ok = true;

  void Skip() { while (IsBlank(*p)) ++p; }

  // Works from left to right, so 8-2-1 gives 6, then 5. Term has already joined products: 2+3*4
  // adds 12 to 2.
  double Expr() {
    double v = Term();
    for (;;) {
      Skip();
      if (*p == '+') { ++p; v += Term(); }
      else if (*p == '-') { ++p; v -= Term(); }
      else return v;
    }
  }
  double Term() {
    double v = Factor();
    for (;;) {
      Skip();
      if (*p == '*') { ++p; v *= Factor(); }
      else if (*p == '/') {
        ++p;
        double d = Factor();
        if (d == 0.0) { ok = false; return 0.0; }
        v /= d;
      } else return v;
    }
  }
  double Factor() {
    Skip();
    // Each sign or parenthesis nests one more Factor; the limit keeps a long run of them from
    // exhausting the stack.
    if (++depth > 200) { ok = false; return 0.0; }
    double v = 0.0;
    if (*p == '+') { ++p; v = Factor(); }
    else if (*p == '-') { ++p; v = -Factor(); }
    else if (*p == '(') {
      ++p;
      v = Expr();
      Skip();
      if (*p != ')') ok = false; else ++p;
    } else if (std::isdigit((unsigned char)*p) || *p == '.') {
      // A number: digits, point, exponent; no sign (signs are unary above).
      const char* s = p;
      while (std::isdigit((unsigned char)*p)) ++p;
      if (*p == '.') { ++p; while (std::isdigit((unsigned char)*p)) ++p; }
      // The exponent is taken only when a digit follows. In "=2e" the 'e' is left over and
      // EvalFormula's end test refuses it.
      if ((*p == 'e' || *p == 'E') &&
          (std::isdigit((unsigned char)p[1]) || ((p[1] == '+' || p[1] == '-') && std::isdigit((unsigned char)p[2])))) {
        p += 2;
        while (std::isdigit((unsigned char)*p)) ++p;
      }
      std::string num(s, (size_t)(p - s));
      if (num == ".") ok = false;
      else v = std::strtod(num.c_str(), nullptr);
    } else {
      ok = false;
    }
    --depth;
    return v;
  }
};

}  // namespace

BOOL EvalFormula(LPCSTR text, double& value) {
  if (!text) return FALSE;
  const char* p = text;
  while (IsBlank(*p)) ++p;
  if (*p != '=') return FALSE;
  FormulaParser fp{p + 1};
  double v = fp.Expr();
  fp.Skip();
  // Text left after the expression, as in "=1 2", refuses the whole formula, and value is then
  // left as it was.
  if (!fp.ok || *fp.p != '\0' || !std::isfinite(v)) return FALSE;
  value = v;
  return TRUE;
}

int CompareSortText(LPCSTR a, LPCSTR b, BOOL bNumeric) {
  if (!a) a = "";
  if (!b) b = "";
  if (bNumeric) {
    double x = 0, y = 0;
    std::string_view sx, sy;
    bool nx = ParseSortNumberWithSuffix(a, x, sx), ny = ParseSortNumberWithSuffix(b, y, sy);
    if (nx && ny) {
      if (x != y) return x < y ? -1 : 1;
      // With equal numbers an empty suffix comes first, so 12 sorts before "12 - 1/2".
      const int c = sx.compare(sy);
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (nx != ny) return nx ? -1 : 1;
  }
  int c = std::strcmp(a, b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace TBText
