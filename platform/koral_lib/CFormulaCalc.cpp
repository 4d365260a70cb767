/*
 * Evaluates arithmetic text by recursive descent over a single read position. Expr handles sums,
 * Term products, and Factor signs, parentheses and numbers; each advances m_pos past what it used
 * and passes false up at the first error. The public functions write the caller's value only on
 * success.
 */
#include "CFormulaCalc.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

class Parser {
 public:
  explicit Parser(std::string s) : m_s(Normalise(std::move(s))) {}

  bool Run(double& v) {
    if (!Expr(v)) return false;
    SkipBlanks();
    // Text left over is an error: "2 3" stops at the 3 and fails. The finite test catches results
    // that overflowed.
    return m_pos == m_s.size() && std::isfinite(v);
  }

 private:
  void SkipBlanks() {
    while (m_pos < m_s.size() && (m_s[m_pos] == ' ' || m_s[m_pos] == '\t')) ++m_pos;
  }
  // Skips blanks but does not consume c, so callers advance m_pos themselves.
  bool At(char c) {
    SkipBlanks();
    return m_pos < m_s.size() && m_s[m_pos] == c;
  }

  // The typographic signs become ASCII.
  static std::string Normalise(std::string s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      unsigned char c = (unsigned char)s[i];
      // The signs are matched as UTF-8 byte sequences, and the length tests keep a cut-off
      // sequence from being read past the end.
      if (c == 0xE2 && i + 2 < s.size() && (unsigned char)s[i + 1] == 0x88 && (unsigned char)s[i + 2] == 0x92) {
        out += '-';  // U+2212 minus sign
        i += 2;
      } else if (c == 0xC3 && i + 1 < s.size() && (unsigned char)s[i + 1] == 0x97) {
        out += '*';  // U+00D7
        ++i;
      } else if (c == 0xC3 && i + 1 < s.size() && (unsigned char)s[i + 1] == 0xB7) {
        out += '/';  // U+00F7
        ++i;
      } else {
        out += (char)c;
      }
    }
    return out;
  }

  bool Expr(double& v) {
    if (!Term(v)) return false;
    while (At('+') || At('-')) {
      char op = m_s[m_pos++];
      double r;
      if (!Term(r)) return false;
      // Folding from the left makes 10-4-3 first 6, then 3.
      v = op == '+' ? v + r : v - r;
    }
    return true;
  }

  bool Term(double& v) {
    if (!Factor(v)) return false;
    // Products are finished before Expr sees them: in 2+3*4 this loop returns 12 and Expr adds it
    // to 2.
    while (At('*') || At('/')) {
      char op = m_s[m_pos++];
      double r;
      if (!Factor(r)) return false;
      if (op == '/') {
        if (r == 0.0) return false;
        v /= r;
      } else {
        v *= r;
      }
    }
    return true;
  }

  bool Factor(double& v) {
    // Signs and parentheses both recurse through here, so the limit bounds stack use. The early
    // exit may skip the decrement because a failure ends the whole parse.
    if (++m_depth > 200) return false;  // absurd nesting
    bool ok = FactorInner(v);
    --m_depth;
    return ok;
  }

  bool FactorInner(double& v) {
    SkipBlanks();
    if (m_pos >= m_s.size()) return false;
    char c = m_s[m_pos];
    if (c == '+' || c == '-') {
      ++m_pos;
      // A sign takes just one factor, so "2*-3" and "--2" are accepted and give -6 and 2.
      if (!Factor(v)) return false;
      if (c == '-') v = -v;
      return true;
    }
    if (c == '(') {
      ++m_pos;
      if (!Expr(v) || !At(')')) return false;
      ++m_pos;
      return true;
    }
    // Keeps out words such as "inf" that strtod would read. A lone "." passes this test but fails
    // below, as strtod consumes nothing.
    if (!(std::isdigit((unsigned char)c) || c == '.')) return false;
    const char* start = m_s.c_str() + m_pos;
    char* end = nullptr;
    v = std::strtod(start, &end);
    if (end == start) return false;
    m_pos += (size_t)(end - start);
    return true;
  }

  std::string m_s;
  size_t m_pos = 0;
  int m_depth = 0;
};

std::string Trim(const char* p) {
  std::string s(p ? p : "");
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

}  // namespace

BOOL CFormulaCalc::Evaluate(LPCSTR lpszExpr, double& value) {
  double v = 0;
  if (!Parser(lpszExpr ? lpszExpr : "").Run(v)) return FALSE;
  value = v;
  return TRUE;
}

BOOL CFormulaCalc::ConvertFormulaToValue(CString& text) {
  std::string t = Trim(text);
  if (t.empty() || t[0] != '=') return FALSE;
  double v = 0;
  if (!Evaluate(t.c_str() + 1, v)) return FALSE;
  if (v == 0.0) v = 0.0;  // no "-0"
  // Fifteen digits hide binary rounding: "=0.1+0.2" becomes "0.3".
  text.Format("%.15g", v);
  return TRUE;
}

BOOL CFormulaCalc::ParseNumber(LPCSTR lpszText, double& value) {
  std::string t = Trim(lpszText);
  if (t.empty()) return FALSE;
  if (t[0] == '=') return Evaluate(t.c_str() + 1, value);
  const char* start = t.c_str();
  char* end = nullptr;
  double v = std::strtod(start, &end);
  // The number must reach the end of the trimmed text, so "12 a" is refused.
  if (end == start || *end != '\0' || !std::isfinite(v)) return FALSE;
  // strtod also reads "nan", "inf" and hexadecimal; a typed number is decimal.
  for (char c : t)
    if (!(std::isdigit((unsigned char)c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return FALSE;
  value = v;
  return TRUE;
}
