/*
 * Turns a history's sampled series into rates, peaks and totals, and checks the peaks. The
 * functions keep no state between calls; sample k stands for time k * dt throughout. CcxCheckPeaks
 * relies on CcxPeaksOf leaving a time of 0 for a peak at sample 0.
 */
#include "CcxHistory.h"

#include <cstdio>

// Fewer than two samples give zero rates. The samples 0, 1, 4 with dt = 0.5 give 1, 4 and, from
// the backward difference, 6.
CcxSeries CcxRate(const CcxSeries& s, double dt) {
  CcxSeries r(s.size());
  const size_t n = s.size();
  if (n < 2) return r;
  for (size_t k = 0; k < n; ++k) {
    const bool bLast = k + 1 == n;
    for (int c = 0; c < 6; ++c) {
      const double before = k == 0 ? 0.0 : s[k - 1][c];
      r[k][c] = bLast ? (s[k][c] - before) / dt : (s[k + 1][c] - before) / (2 * dt);
    }
  }
  return r;
}

CcxPeaks CcxPeaksOf(const CcxSeries& s, double dt) {
  CcxPeaks p;
  if (s.empty()) return p;
  for (int c = 0; c < 6; ++c) p.max[c] = p.min[c] = s[0][c];
  for (size_t k = 1; k < s.size(); ++k)
    for (int c = 0; c < 6; ++c) {
      if (s[k][c] > p.max[c]) {
        p.max[c] = s[k][c];
        p.tmax[c] = (double)k * dt;
      }
      if (s[k][c] < p.min[c]) {
        p.min[c] = s[k][c];
        p.tmin[c] = (double)k * dt;
      }
    }
  return p;
}

CcxSeries CcxTotal(const std::map<int, CcxSeries>& supports) {
  CcxSeries t;
  for (const auto& [n, s] : supports) {
    // Supports with fewer samples add nothing to the later times.
    if (t.size() < s.size()) t.resize(s.size(), {});
    for (size_t k = 0; k < s.size(); ++k)
      for (int c = 0; c < 6; ++c) t[k][c] += s[k][c];
  }
  return t;
}

std::string CcxCheckPeaks(const CcxPeaks& p) {
  static const char* const names[6] = {"X", "Y", "Z", "RX", "RY", "RZ"};
  char buf[160];
  for (int c = 0; c < 6; ++c) {
    if (p.tmax[c] == 0 && p.max[c] != 0) {
      std::snprintf(buf, sizeof buf, "%s: the maximum %.6g is at time 0, where the record starts at rest", names[c],
                    p.max[c]);
      return buf;
    }
    if (p.tmin[c] == 0 && p.min[c] != 0) {
      std::snprintf(buf, sizeof buf, "%s: the minimum %.6g is at time 0, where the record starts at rest", names[c],
                    p.min[c]);
      return buf;
    }
  }
  return {};
}

bool CcxMoves(const CcxSeries& s) {
  for (const auto& v : s)
    for (double x : v)
      if (x != 0) return true;
  return false;
}

// v[n] adds an empty series for a node without one; that counts as not moving, so it gets the
// rates. Nodes missing from u are left alone.
void CcxFillVelocities(const std::map<int, CcxSeries>& u, std::map<int, CcxSeries>& v, const std::set<int>& none,
                       double dt) {
  for (int n : none)
    if (auto it = u.find(n); it != u.end() && !CcxMoves(v[n])) v[n] = CcxRate(it->second, dt);
}
