#include "framework/TBNodeList.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "CClassPont.h"
#include "CNumericOptimizer.h"
#include "framework/CTBDeletedKeyMaps.h"

namespace {

using Span = std::pair<long long, long long>;   // first, last

// Ascending spans without overlaps or adjacency.
std::vector<Span> Merge(std::vector<Span> spans) {
  std::sort(spans.begin(), spans.end());
  std::vector<Span> out;
  for (const Span& s : spans) {
    if (!out.empty() && s.first <= out.back().second + 1) out.back().second = std::max(out.back().second, s.second);
    else out.push_back(s);
  }
  return out;
}

void AppendSpan(std::string& out, long long a, long long b) {
  if (!out.empty()) out += ' ';
  out += std::to_string(a);
  if (b > a) out += "-" + std::to_string(b);
}

}  // namespace

TBNodeList::Result TBNodeList::Read(const CClassPont* pPont, const char* text, CArray<UINT, UINT>& keys,
                                    CString& missing) {
  keys.RemoveAll();
  missing.Empty();
  CString norm;
  std::vector<CNumericOptimizer::Range> ranges;
  if (!CNumericOptimizer::StrCpyRemoveSpace(norm, text)) return MALFORMED;
  if (norm.IsEmpty()) return EMPTY;
  if (!CNumericOptimizer::ParseRanges(norm, ranges)) return MALFORMED;
  if (ranges.empty()) return EMPTY;
  if (!pPont) return NO_NODES;
  const DBOrderedSet& byNo = pPont->GetIndex().byNo;

  // Every number of every item's span must name a node: walk the node
  // numbers inside each merged span; the gaps between them are missing.
  std::vector<Span> spans;
  for (const auto& r : ranges) spans.emplace_back(r.first, r.last);
  std::string report;
  for (const Span& s : Merge(std::move(spans))) {
    long long next = s.first;   // the first number not yet known to exist
    for (auto p = byNo.LowerBound(DBPack((UINT)std::min<long long>(s.first, 0xFFFFFFFFLL), 0));
         !(p == byNo.End()); byNo.Next(p)) {
      const long long no = DBHi(byNo.At(p));
      if (no > s.second) break;
      if (no == 0 || no < next) continue;
      if (no > next) AppendSpan(report, next, no - 1);
      next = no + 1;
    }
    if (next <= s.second) AppendSpan(report, next, s.second);
  }
  if (!report.empty()) {
    missing = report;
    return MISSING;
  }
  // Each item's numbers: its first, then by its step up to its last.
  std::vector<UINT> found;
  for (const auto& r : ranges)
    for (auto p = byNo.LowerBound(DBPack((UINT)r.first, 0)); !(p == byNo.End()); byNo.Next(p)) {
      const long long no = DBHi(byNo.At(p));
      if (no > r.last) break;
      if ((no - r.first) % r.step == 0) found.push_back(DBLo(byNo.At(p)));
    }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (UINT k : found) keys.Add(k);
  return OK;
}

void TBNodeList::Write(const CClassPont* pPont, const CTBDeletedKeyMaps* pDeleted, const CArray<UINT>& keys,
                       std::string& out) {
  out.clear();
  if (keys.GetSize() == 0) return;
  CArray<UINT, UINT> numbers;
  for (UINT k : keys) {
    UINT no = pPont ? pPont->GetPontNoByKey(k) : 0;
    if (!no && pDeleted) no = (UINT)pDeleted->GetPontNoByDeletedKey(k);
    numbers.Add(no);
  }
  out = CNumericOptimizer::Optimize(numbers).str();
}
