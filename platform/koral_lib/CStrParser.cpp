#include "CStrParser.h"

#include <string>
#include <vector>

#include "CNumericOptimizer.h"

BOOL CStrParser::GetNodeList(LPCSTR lpszText, CArray<int, int>& nodes) {
  nodes.RemoveAll();
  // Commas and tabs separate like blanks; every other foreign character makes
  // its item unreadable.
  std::string text(lpszText ? lpszText : "");
  for (char& c : text)
    if (c == '\t' || c == ',') c = ' ';
  BOOL ok = TRUE;
  // Normalise item by item so that one bad item does not hide the others.
  std::string joined;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    if (end > pos) {
      if (!joined.empty()) joined += ' ';
      joined += text.substr(pos, end - pos);
    }
    pos = end + 1;
  }
  CString norm;
  if (!CNumericOptimizer::StrCpyRemoveSpace(norm, joined.c_str())) {
    // Fall back to the blank-separated items, dropping the unreadable ones.
    ok = FALSE;
    std::string keep;
    size_t p = 0;
    while (p <= joined.size()) {
      size_t e = joined.find(' ', p);
      if (e == std::string::npos) e = joined.size();
      std::string item = joined.substr(p, e - p);
      CString one;
      if (!item.empty() && CNumericOptimizer::StrCpyRemoveSpace(one, item.c_str())) {
        if (!keep.empty()) keep += ' ';
        keep += one.str();
      }
      p = e + 1;
    }
    norm = keep;
  }
  std::vector<CNumericOptimizer::Range> ranges;
  if (!CNumericOptimizer::ParseRanges(norm, ranges)) ok = FALSE;
  // A range that would name more numbers than any model holds is refused
  // rather than expanded.
  constexpr long long kMaxNodes = 10000000;
  long long total = 0;
  for (const auto& r : ranges) {
    total += (r.last - r.first) / r.step + 1;
    if (total > kMaxNodes) {
      nodes.RemoveAll();
      return FALSE;
    }
  }
  for (const auto& r : ranges)
    for (long long v = r.first; v <= r.last; v += r.step) nodes.Add((int)v);
  return ok;
}
