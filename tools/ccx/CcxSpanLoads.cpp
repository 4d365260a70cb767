#include "CcxSpanLoads.h"

#include <algorithm>
#include <cmath>

namespace {


// The load per length of a distributed load at s (a < b).
CcxVec SpanLoadAt(const CcxSpanLoad& l, double s) {
  const double t = (s - l.a) / (l.b - l.a);
  return {l.qa[0] + (l.qb[0] - l.qa[0]) * t, l.qa[1] + (l.qb[1] - l.qa[1]) * t, l.qa[2] + (l.qb[2] - l.qa[2]) * t};
}

// Integrates g(s) times the load over [lo, hi] (a distributed load's part
// there): two Gauss points, exact for g up to quadratic.
template <class G>
void SpanIntegrate(const CcxSpanLoad& l, double lo, double hi, G&& g) {
  lo = std::max(lo, l.a);
  hi = std::min(hi, l.b);
  if (!(hi > lo)) return;
  const double mid = (lo + hi) / 2, half = (hi - lo) / 2;
  for (double t : {-1.0, 1.0}) {
    const double s = mid + t * half / std::sqrt(3.0);
    g(s, SpanLoadAt(l, s), half);
  }
}

}  // namespace

void CcxSpanLever(const CcxFrame& f, const std::vector<CcxSpanLoad>& loads, CcxVec& atI, CcxVec& atJ) {
  atI = atJ = CcxVec{};
  auto put = [&](double s, const CcxVec& q, double w) {
    for (int d = 0; d < 3; ++d) {
      atI[d] += q[d] * w * (1 - s / f.dLength);
      atJ[d] += q[d] * w * s / f.dLength;
    }
  };
  for (const CcxSpanLoad& l : loads) {
    if (l.b > l.a) SpanIntegrate(l, l.a, l.b, put);
    else put(l.a, l.qa, 1.0);
  }
}

void CcxSpanNodeLoads(const CcxFrame& f, const std::vector<CcxSpanLoad>& loads, std::map<int, CcxVec>& to) {
  for (int k = 0; k < 8; ++k) {
    const double h = f.dLength / 8, s0 = f.dLength * k / 8;
    const int nodes[3] = {f.nodes[2 * k], f.nodes[2 * k + 1], f.nodes[2 * k + 2]};
    const bool bLast = k == 7;
    auto put = [&](double s, const CcxVec& q, double w) {
      const double x = (s - s0) / h;
      const double shape[3] = {(1 - x) * (1 - 2 * x), 4 * x * (1 - x), x * (2 * x - 1)};
      for (int n = 0; n < 3; ++n) {
        CcxVec& v = to[nodes[n]];
        for (int d = 0; d < 3; ++d) v[d] += q[d] * w * shape[n];
      }
    };
    for (const CcxSpanLoad& l : loads) {
      if (l.b > l.a) {
        SpanIntegrate(l, s0, s0 + h, put);
      } else if (l.a >= s0 && (l.a < s0 + h || bLast)) {
        put(std::min(l.a, f.dLength), l.qa, 1.0);
      }
    }
  }
}

namespace {

// The statics at x (six values, see CcxSpanStatics); a concentrated force
// right at x counts by dAt.
void SpanStaticsAt(const CcxFrame& f, const std::vector<CcxSpanLoad>& loads, double x, double dAt, double* s) {
  for (int c = 0; c < 6; ++c) s[c] = 0;
  // A force q w at position p (p <= x): the part towards j carries -q w
  // across the cut, and the moment ex x (x - p) q w about the cut.
  auto add = [&](double p, const CcxVec& q, double w) {
    const double fy = CcxDot(q, f.y) * w, fz = CcxDot(q, f.z) * w;
    s[0] -= CcxDot(q, f.x) * w;
    s[1] -= fy;
    s[2] -= fz;
    s[4] -= (x - p) * fz;
    s[5] += (x - p) * fy;
  };
  const double eps = 1e-9 * f.dLength;
  for (const CcxSpanLoad& l : loads) {
    if (l.b > l.a) SpanIntegrate(l, 0, x, add);
    else if (l.a < x - eps) add(l.a, l.qa, 1.0);
    else if (l.a <= x + eps) add(l.a, l.qa, dAt);
  }
}

}  // namespace

void CcxSpanStatics(const CcxFrame& f, const std::vector<CcxSpanLoad>& loads, CcxStations& out) {
  for (int k = 0; k <= 8; ++k) SpanStaticsAt(f, loads, f.dLength * k / 8, 0.5, out.data() + 6 * k);
}

void CcxSpanPrinted(const CcxFrame& f, const std::vector<CcxSpanLoad>& loads, CcxStations& out) {
  out.fill(0);
  const double h = f.dLength / 8, g = h / (2 * std::sqrt(3.0));
  for (int k = 0; k <= 8; ++k) {
    const int first = std::max(k - 1, 0), last = std::min(k, 7);
    for (int e = first; e <= last; ++e) {
      const double centre = (e + 0.5) * h, t = (k * h - centre) / (2 * g);
      double lo[6], hi[6];
      SpanStaticsAt(f, loads, centre - g, 0.5, lo);
      SpanStaticsAt(f, loads, centre + g, 0.5, hi);
      for (int c = 0; c < 6; ++c)
        out[6 * k + c] += ((lo[c] + hi[c]) / 2 + (hi[c] - lo[c]) * t) / (last - first + 1);
    }
  }
}
