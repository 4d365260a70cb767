#include "CNumericOptimizer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

template <class T>
CString Compact(const CArray<T, T>& in) {
  std::vector<long long> v;
  v.reserve(in.GetSize());
  for (T x : in) v.push_back((long long)x);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  std::string out;
  size_t i = 0;
  while (i < v.size()) {
    size_t j = i;
    long long step = i + 1 < v.size() ? v[i + 1] - v[i] : 0;
    while (j + 1 < v.size() && v[j + 1] - v[j] == step) ++j;
    size_t len = j - i + 1;
    if (!out.empty()) out += ' ';
    if (step == 1 && len >= 2) {
      out += std::to_string(v[i]) + "-" + std::to_string(v[j]);
      i = j + 1;
    } else if (len >= 3) {
      out += std::to_string(v[i]) + "-" + std::to_string(v[j]) + ":" + std::to_string(step);
      i = j + 1;
    } else {
      out += std::to_string(v[i]);
      ++i;
    }
  }
  return CString(out);
}

bool ReadNumber(const std::string& s, size_t& pos, long long& out) {
  size_t start = pos;
  long long v = 0;
  while (pos < s.size() && std::isdigit((unsigned char)s[pos])) {
    if (v > 1000000000000LL) return false;
    v = v * 10 + (s[pos] - '0');
    ++pos;
  }
  out = v;
  return pos > start;
}

bool ParseItem(const std::string& item, CNumericOptimizer::Range& r) {
  size_t pos = 0;
  if (!ReadNumber(item, pos, r.first)) return false;
  r.last = r.first;
  r.step = 1;
  if (pos == item.size()) return true;
  if (item[pos] != '-') return false;
  ++pos;
  if (!ReadNumber(item, pos, r.last) || r.last < r.first) return false;
  if (pos == item.size()) return true;
  if (item[pos] != ':') return false;
  ++pos;
  if (!ReadNumber(item, pos, r.step) || r.step < 1 || pos != item.size()) return false;
  return true;
}

}  // namespace

BOOL CNumericOptimizer::StrCpyRemoveSpace(CString& dst, LPCSTR src) {
  dst.Empty();
  std::string s(src ? src : "");
  for (char c : s)
    if (!std::isdigit((unsigned char)c) && c != ' ' && c != '\t' && c != '-' && c != ':') return FALSE;
  std::string out;
  for (char c : s) {
    if (c == '\t') c = ' ';
    if (c == ' ') {
      if (out.empty() || out.back() == ' ' || out.back() == '-' || out.back() == ':') continue;
      out += ' ';
    } else if (c == '-' || c == ':') {
      if (!out.empty() && out.back() == ' ') out.pop_back();
      out += c;
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  dst = out;
  return TRUE;
}

BOOL CNumericOptimizer::ParseRanges(LPCSTR text, std::vector<Range>& ranges) {
  std::string s(text ? text : "");
  BOOL ok = TRUE;
  size_t pos = 0;
  while (pos < s.size()) {
    size_t end = s.find(' ', pos);
    if (end == std::string::npos) end = s.size();
    if (end > pos) {
      Range r{};
      if (ParseItem(s.substr(pos, end - pos), r)) ranges.push_back(r);
      else ok = FALSE;
    }
    pos = end + 1;
  }
  return ok;
}

CString CNumericOptimizer::Optimize(const CArray<UINT, UINT>& nums) { return Compact(nums); }
CString CNumericOptimizer::Optimize(const CArray<int, int>& nums) { return Compact(nums); }
CString CNumericOptimizer::OptimizeSortedArray(const CArray<UINT, UINT>& nums) { return Compact(nums); }
CString CNumericOptimizer::OptimizeSortedArray(const CArray<int, int>& nums) { return Compact(nums); }
CString CNumericOptimizer::OptimizeUnsortedArray(const CArray<UINT, UINT>& nums) { return Compact(nums); }
CString CNumericOptimizer::OptimizeUnsortedArray(const CArray<int, int>& nums) { return Compact(nums); }

BOOL CNumericOptimizer::SelectNumByStr(LPCSTR text, const CArray<UINT, UINT>& allKeys,
                                       CArray<UINT, UINT>& result) {
  result.RemoveAll();
  CString norm;
  std::vector<Range> ranges;
  if (!StrCpyRemoveSpace(norm, text) || !ParseRanges(norm, ranges)) return FALSE;
  for (UINT k : allKeys) {
    for (const Range& r : ranges) {
      if (r.Contains((long long)k)) {
        result.Add(k);
        break;
      }
    }
  }
  return TRUE;
}

BOOL CNumericOptimizer::ExpandNumbers(LPCSTR text, CArray<UINT, UINT>& result, size_t nMax) {
  result.RemoveAll();
  CString norm;
  std::vector<Range> ranges;
  if (!StrCpyRemoveSpace(norm, text) || !ParseRanges(norm, ranges)) return FALSE;
  size_t total = 0;
  for (const Range& r : ranges) {
    total += (size_t)((r.last - r.first) / r.step + 1);
    if (total > nMax) return FALSE;
  }
  for (const Range& r : ranges)
    for (long long v = r.first; v <= r.last; v += r.step) result.Add((UINT)v);
  return TRUE;
}

UINT GF_GetHashSizeByCount(int n) {
  if (n < 8) return 11;
  unsigned long long want = (unsigned long long)n + (unsigned long long)n / 5;
  auto isPrime = [](unsigned long long p) {
    if (p % 2 == 0) return p == 2;
    for (unsigned long long d = 3; d * d <= p; d += 2)
      if (p % d == 0) return false;
    return true;
  };
  while (!isPrime(want)) ++want;
  return (UINT)want;
}
