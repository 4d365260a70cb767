#include "CcxPanelRule.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using P2 = std::array<double, 2>;

CcxVec Sub3(const CcxVec& a, const CcxVec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
CcxVec Cross3(const CcxVec& a, const CcxVec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm3(const CcxVec& a) { return std::sqrt(CcxDot(a, a)); }
CcxVec Unit3(const CcxVec& a) {
  const double n = Norm3(a);
  return n > 0 ? CcxVec{a[0] / n, a[1] / n, a[2] / n} : a;
}
P2 Sub(const P2& a, const P2& b) { return {a[0] - b[0], a[1] - b[1]}; }
double Cross(const P2& a, const P2& b) { return a[0] * b[1] - a[1] * b[0]; }
double Dot(const P2& a, const P2& b) { return a[0] * b[0] + a[1] * b[1]; }
double Len(const P2& a) { return std::sqrt(Dot(a, a)); }
// The inward normal of a side running counter-clockwise: its left.
P2 Left(const P2& d) { return {-d[1], d[0]}; }

// The Newell normal: its length twice the area.
CcxVec NewellNormal(const std::vector<CcxVec>& c) {
  CcxVec n{0, 0, 0};
  for (size_t i = 0; i < c.size(); ++i) {
    const CcxVec x = Cross3(c[i], c[(i + 1) % c.size()]);
    for (int d = 0; d < 3; ++d) n[d] += x[d];
  }
  return n;
}

// The extent of the line x + t dir inside the convex polygon (counter-
// clockwise): the length of the chord, 0 when the line misses it.
double Chord(const std::vector<P2>& poly, const P2& x, const P2& dir, double eps) {
  double lo = -1e300, hi = 1e300;
  for (size_t i = 0; i < poly.size(); ++i) {
    const P2 a = poly[i], m = Left(Sub(poly[(i + 1) % poly.size()], a));
    const double md = Dot(m, dir), mx = Dot(m, Sub(x, a));
    const double scale = Len(m);
    if (std::fabs(md) < 1e-12 * scale * Len(dir)) {
      if (mx < -eps * scale) return 0.0;
      continue;
    }
    const double t = -mx / md;
    if (md > 0) lo = std::max(lo, t);
    else hi = std::min(hi, t);
  }
  return hi > lo ? hi - lo : 0.0;
}

// The polygon's part where g . p <= h.
std::vector<P2> Clip(const std::vector<P2>& poly, const P2& g, double h) {
  std::vector<P2> out;
  for (size_t i = 0; i < poly.size(); ++i) {
    const P2 a = poly[i], b = poly[(i + 1) % poly.size()];
    const double fa = Dot(g, a) - h, fb = Dot(g, b) - h;
    if (fa <= 0) out.push_back(a);
    if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
      const double t = fa / (fa - fb);
      out.push_back({a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t});
    }
  }
  return out;
}

// The pieces between the sorted positions, the values at them.
std::vector<CcxPanelPiece> Pieces(std::vector<double> s, double len, const std::function<double(double)>& at) {
  s.push_back(0);
  s.push_back(len);
  for (double& v : s) v = std::clamp(v, 0.0, len);
  std::sort(s.begin(), s.end());
  std::vector<CcxPanelPiece> out;
  for (size_t k = 0; k + 1 < s.size(); ++k) {
    if (s[k + 1] - s[k] <= 1e-9 * len) continue;
    out.push_back({s[k], s[k + 1], at(s[k]), at(s[k + 1])});
  }
  return out;
}

}  // namespace

std::vector<CcxPanelPiece> CcxPanelPart(const std::vector<CcxPanelPiece>& pieces, double lo, double hi) {
  std::vector<CcxPanelPiece> out;
  for (const CcxPanelPiece& p : pieces) {
    const double a = std::max(p.a, lo), b = std::min(p.b, hi);
    if (b - a <= 1e-12 * (hi - lo)) continue;
    auto at = [&](double s) { return p.qa + (p.qb - p.qa) * (s - p.a) / (p.b - p.a); };
    out.push_back({a - lo, b - lo, at(a), at(b)});
  }
  return out;
}

double CcxPanelTotal(const std::vector<CcxPanelPiece>& pieces) {
  double t = 0;
  for (const CcxPanelPiece& p : pieces) t += (p.qa + p.qb) / 2 * (p.b - p.a);
  return t;
}

CcxPanelRule CcxPanelRuleOf(const std::vector<CcxVec>& c, int nType, double dAngle, bool bStair) {
  CcxPanelRule r;
  if (nType == 1) {
    const double a = dAngle * 3.14159265358979323846 / 180;
    r.bOneWay = true;
    r.span = {std::cos(a), std::sin(a), 0};
    return r;
  }
  if (bStair && !c.empty()) {
    double lo = 1e300, hi = -1e300;
    for (const CcxVec& p : c) lo = std::min(lo, p[2]), hi = std::max(hi, p[2]);
    const CcxVec n = Unit3(NewellNormal(c));
    if (hi - lo > 1e-6 && std::fabs(n[2]) < 1 - 1e-12) {
      // Up the slope: z less its part along the normal.
      r.bOneWay = true;
      r.span = Unit3({-n[2] * n[0], -n[2] * n[1], 1 - n[2] * n[2]});
      return r;
    }
  }
  if (c.size() == 4) {
    auto len = [&](int k) { return Norm3(Sub3(c[(k + 1) % 4], c[k])); };
    const double a = (len(0) + len(2)) / 2, b = (len(1) + len(3)) / 2;
    if (std::max(a, b) > 2 * std::min(a, b)) {
      // Along the short sides, edge 0 and edge 2 (which runs the other way).
      const int k = a < b ? 0 : 1;
      const CcxVec u = Sub3(c[k + 1], c[k]), v = Sub3(c[k + 2], c[(k + 3) % 4]);
      r.bOneWay = true;
      r.span = Unit3({u[0] + v[0], u[1] + v[1], u[2] + v[2]});
    }
  }
  return r;
}

bool CcxPanelEdgeLoads(const std::vector<CcxVec>& c, const CcxPanelRule& rule,
                       std::vector<std::vector<CcxPanelPiece>>& edges, std::string& why) {
  edges.assign(c.size(), {});
  const size_t n = c.size();
  if (n < 3) {
    why = "a panel needs three corners";
    return false;
  }
  const CcxVec normal = NewellNormal(c);
  const double area = Norm3(normal) / 2;
  double size = 0;
  for (size_t k = 0; k < n; ++k) size = std::max(size, Norm3(Sub3(c[(k + 1) % n], c[k])));
  if (!(area > 1e-9 * size * size) || size == 0) {
    why = "the panel has no area";
    return false;
  }
  // Plane axes: e1 along the longest edge, e2 = nz x e1, so that the
  // corners run counter-clockwise.
  const CcxVec nz = Unit3(normal);
  size_t longest = 0;
  for (size_t k = 0; k < n; ++k)
    if (Norm3(Sub3(c[(k + 1) % n], c[k])) >= Norm3(Sub3(c[(longest + 1) % n], c[longest]))) longest = k;
  CcxVec e1 = Sub3(c[(longest + 1) % n], c[longest]);
  const double along = CcxDot(e1, nz);
  e1 = Unit3({e1[0] - along * nz[0], e1[1] - along * nz[1], e1[2] - along * nz[2]});
  const CcxVec e2 = Cross3(nz, e1);
  std::vector<P2> p(n);
  for (size_t k = 0; k < n; ++k) {
    const CcxVec d = Sub3(c[k], c[0]);
    p[k] = {CcxDot(d, e1), CcxDot(d, e2)};
  }
  const double eps = 1e-9 * size;
  // Each corner's turn: positive on a convex panel, 0 where a corner
  // lies on the line of its neighbours.
  std::vector<bool> straight(n);
  for (size_t k = 0; k < n; ++k) {
    const P2 a = Sub(p[k], p[(k + n - 1) % n]), b = Sub(p[(k + 1) % n], p[k]);
    if (Len(a) <= eps || Len(b) <= eps) {
      why = "two corners at one point";
      return false;
    }
    const double turn = Cross(a, b) / (Len(a) * Len(b));
    if (turn < -1e-9) {
      why = "the panel is not convex";
      return false;
    }
    straight[k] = turn <= 1e-9 && Dot(a, b) > 0;
  }
  // Sides: runs of edges between corners that turn.
  size_t start = 0;
  while (start < n && straight[start]) ++start;
  if (start == n) {
    why = "the panel has no area";
    return false;
  }
  struct Side {
    std::vector<size_t> edges;
    std::vector<double> offsets;   // each edge's start along the side
    P2 a{}, t{};                   // start and unit direction
    double len = 0;
  };
  std::vector<Side> sides;
  for (size_t i = 0; i < n; ++i) {
    const size_t k = (start + i) % n;
    if (!straight[k] || sides.empty()) sides.push_back(Side{{}, {}, p[k], {}, 0});
    Side& s = sides.back();
    s.edges.push_back(k);
    s.offsets.push_back(s.len);
    s.len += Len(Sub(p[(k + 1) % n], p[k]));
  }
  std::vector<P2> corners;   // the sides' starts: the polygon without straight corners
  for (Side& s : sides) {
    const size_t last = s.edges.back();
    const P2 d = Sub(p[(last + 1) % n], s.a);
    s.t = {d[0] / Len(d), d[1] / Len(d)};
    corners.push_back(s.a);
  }

  P2 span{};
  if (rule.bOneWay) {
    // The direction in the panel's plane whose plan direction is the
    // span's (a vector in the plane stays).
    CcxVec d = rule.span;
    const double dn = CcxDot(d, nz);
    if (std::fabs(nz[2]) > 1e-6) d = {d[0], d[1], d[2] - dn / nz[2]};
    else d = {d[0] - dn * nz[0], d[1] - dn * nz[1], d[2] - dn * nz[2]};
    span = {CcxDot(d, e1), CcxDot(d, e2)};
    if (Len(span) < 1e-9 * std::max(1.0, Norm3(rule.span))) {
      why = "the span direction is square to the panel";
      return false;
    }
    span = {span[0] / Len(span), span[1] / Len(span)};
  }

  for (size_t e = 0; e < sides.size(); ++e) {
    const Side& s = sides[e];
    std::vector<CcxPanelPiece> pieces;
    if (rule.bOneWay) {
      // Each strip along the span: half its chord's load at each end.
      const double sine = std::fabs(Cross(s.t, span));
      if (sine > 1e-9) {
        std::vector<double> at;
        for (const P2& v : corners) at.push_back(Cross(Sub(v, s.a), span) / Cross(s.t, span));
        pieces = Pieces(at, s.len, [&](double x) {
          const P2 q{s.a[0] + s.t[0] * x, s.a[1] + s.t[1] * x};
          return Chord(corners, q, span, eps) / 2 * sine;
        });
      }
    } else {
      // The side's own part: nearer to its line than to any other side's.
      const P2 ne = Left(s.t);
      std::vector<P2> part = corners;
      for (size_t f = 0; f < sides.size() && part.size() >= 3; ++f) {
        if (f == e) continue;
        const P2 nf = Left(sides[f].t);
        part = Clip(part, Sub(ne, nf), Dot(ne, s.a) - Dot(nf, sides[f].a));
      }
      if (part.size() >= 3) {
        std::vector<double> at;
        for (const P2& v : part) at.push_back(Dot(Sub(v, s.a), s.t));
        pieces = Pieces(at, s.len, [&](double x) {
          const P2 q{s.a[0] + s.t[0] * x, s.a[1] + s.t[1] * x};
          return Chord(part, q, ne, eps);
        });
      }
    }
    for (size_t k = 0; k < s.edges.size(); ++k) {
      const double lo = s.offsets[k];
      const double hi = k + 1 < s.edges.size() ? s.offsets[k + 1] : s.len;
      edges[s.edges[k]] = CcxPanelPart(pieces, lo, hi);
    }
  }
  return true;
}
