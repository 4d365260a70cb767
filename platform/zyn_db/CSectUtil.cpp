#include "CSectUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <cmath>
#include <cstring>
#include <vector>

#include "CClassMatl.h"
#include "CDBDoc.h"
#include "CUnitCtrl.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kArcSegments = 24;

// ---- Shape lists --------------------------------------------------------------
constexpr const char* kRegNames[CSectUtil::REG_COUNT] = {"L", "C", "H", "T", "B", "P",
                                                          "2L", "2C", "SB", "SR", "CC", "X"};
// Dimensions a regular shape always shows in its description, and how many
// it may use (optional trailing ones are shown up to the last one given).
constexpr int kRegDimsShown[CSectUtil::REG_COUNT][2] = {{3, 5}, {4, 5}, {4, 7}, {4, 5}, {4, 6}, {2, 2},
                                                         {5, 5}, {6, 6}, {2, 2}, {1, 1}, {4, 4}, {4, 4}};
// SRC: R/C rectangle or circle outline; B/P/H the embedded steel; O open
// (the tube's inside stays empty), C closed (filled); F a concrete-filled
// tube.
constexpr const char* kSrcNames[CSectUtil::SRC_COUNT] = {"RB-O", "RB-C", "RP-O", "RP-C", "CB-O", "CB-C",
                                                          "CP-O", "CP-C", "FB",   "FP",   "RH",   "CH"};
constexpr const char* kComNames[CSectUtil::COM_COUNT] = {"2I",   "I+C",  "I+C2", "I+T",  "2T",  "2T2", "I+2T",
                                                          "I+ST", "2C+W1", "2C+W", "C+W1", "C+W2", "4L", "I+PL"};
// A combined section's components when base1 / base2 name no shape: the
// first and second regular shape and the quarter turns of the second.
struct ComLayout {
  int first, second, turns;
};
constexpr ComLayout kComLayout[CSectUtil::COM_COUNT] = {
    {CSectUtil::REG_H, CSectUtil::REG_H, 0},  {CSectUtil::REG_H, CSectUtil::REG_C, 3},
    {CSectUtil::REG_H, CSectUtil::REG_C, 0},  {CSectUtil::REG_H, CSectUtil::REG_T, 2},
    {CSectUtil::REG_T, CSectUtil::REG_T, 2},  {CSectUtil::REG_T, CSectUtil::REG_T, 1},
    {CSectUtil::REG_H, CSectUtil::REG_T, 1},  {CSectUtil::REG_H, CSectUtil::REG_SB, 0},
    {CSectUtil::REG_C, CSectUtil::REG_C, 2},  {CSectUtil::REG_C, CSectUtil::REG_SB, 0},
    {CSectUtil::REG_C, CSectUtil::REG_SB, 0}, {CSectUtil::REG_C, CSectUtil::REG_SB, 1},
    {CSectUtil::REG_L, CSectUtil::REG_L, 0},  {CSectUtil::REG_H, CSectUtil::REG_SB, 0}};

int IndexIn(const char* const* names, int n, const char* name) {
  if (!name) return -1;
  for (int i = 0; i < n; ++i)
    if (std::strcmp(names[i], name) == 0) return i;
  return -1;
}

// ---- Geometry -------------------------------------------------------------------
// y runs along the width, z along the height. A shape is a set of polygons
// and circles, each adding (s = 1) or removing (s = -1) area; polygons may
// run either way round.
struct Pt {
  double y, z;
};
struct Poly {
  std::vector<Pt> p;
  double s = 1.0;
};
struct Circ {
  double y, z, r, s = 1.0;
};
struct Moments {
  double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0;  // Sy = ∫z dA, Sz = ∫y dA, Iyy = ∫z² dA, Izz = ∫y² dA
  void Add(const Moments& m, double s) {
    A += s * m.A, Sy += s * m.Sy, Sz += s * m.Sz, Iyy += s * m.Iyy, Izz += s * m.Izz;
  }
};

// Moments of a polygon as it runs (negative when clockwise).
Moments RawMoments(const std::vector<Pt>& p) {
  Moments m;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const Pt& a = p[i];
    const Pt& b = p[(i + 1) % n];
    const double c = a.y * b.z - b.y * a.z;
    m.A += c / 2;
    m.Sz += (a.y + b.y) * c / 6;
    m.Sy += (a.z + b.z) * c / 6;
    m.Izz += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
    m.Iyy += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12;
  }
  return m;
}

Moments PolyMoments(const std::vector<Pt>& p) {
  Moments m = RawMoments(p);
  if (m.A < 0) m.Add(m, -2.0);  // clockwise: flip every sign
  return m;
}

double Coord(const Pt& p, int axis) { return axis == 0 ? p.z : p.y; }

struct Geo {
  std::vector<Poly> polys;
  std::vector<Circ> circs;

  void Rect(double y0, double z0, double y1, double z1, double s = 1.0) {
    if (y1 <= y0 || z1 <= z0) return;
    polys.push_back({{{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}, s});
  }
  // The spandrel between two faces meeting at a corner (d1, d2 unit vectors
  // along the faces, away from the corner) and a quarter circle of radius r.
  void Fillet(Pt c, Pt d1, Pt d2, double r, double s = 1.0) {
    if (r <= 0) return;
    Poly f;
    f.s = s;
    f.p.push_back(c);
    const Pt o{c.y + r * (d1.y + d2.y), c.z + r * (d1.z + d2.z)};
    for (int i = 0; i <= kArcSegments; ++i) {
      const double t = kPi / 2 * i / kArcSegments;
      f.p.push_back({o.y - r * (std::cos(t) * d2.y + std::sin(t) * d1.y),
                     o.z - r * (std::cos(t) * d2.z + std::sin(t) * d1.z)});
    }
    polys.push_back(std::move(f));
  }
  void Circle(double y, double z, double r, double s = 1.0) {
    if (r > 0) circs.push_back({y, z, r, s});
  }
  // A rectangle whose four corners are rounded with radius r.
  void RoundedRect(double y0, double z0, double y1, double z1, double r, double s) {
    Rect(y0, z0, y1, z1, s);
    r = std::min({r, (y1 - y0) / 2, (z1 - z0) / 2});
    Fillet({y0, z0}, {1, 0}, {0, 1}, r, -s);
    Fillet({y1, z0}, {-1, 0}, {0, 1}, r, -s);
    Fillet({y1, z1}, {-1, 0}, {0, -1}, r, -s);
    Fillet({y0, z1}, {1, 0}, {0, -1}, r, -s);
  }
  // Adds g turned by quarter turns (counter-clockwise), mirrored in y
  // first when asked, then moved by (dy, dz).
  void Append(const Geo& g, double dy, double dz, int turns = 0, bool mirror = false) {
    auto xf = [&](double y, double z) {
      if (mirror) y = -y;
      for (int i = 0; i < ((turns % 4) + 4) % 4; ++i) {
        const double t = y;
        y = -z;
        z = t;
      }
      return Pt{y + dy, z + dz};
    };
    for (const Poly& q : g.polys) {
      Poly n;
      n.s = q.s;
      for (const Pt& p : q.p) n.p.push_back(xf(p.y, p.z));
      polys.push_back(std::move(n));
    }
    for (const Circ& c : g.circs) {
      Pt p = xf(c.y, c.z);
      circs.push_back({p.y, p.z, c.r, c.s});
    }
  }
  Moments Total() const {
    Moments m;
    for (const Poly& q : polys) m.Add(PolyMoments(q.p), q.s);
    for (const Circ& c : circs) {
      Moments k;
      k.A = kPi * c.r * c.r;
      k.Sz = k.A * c.y;
      k.Sy = k.A * c.z;
      k.Izz = kPi * std::pow(c.r, 4) / 4 + k.A * c.y * c.y;
      k.Iyy = kPi * std::pow(c.r, 4) / 4 + k.A * c.z * c.z;
      m.Add(k, c.s);
    }
    return m;
  }
  // Extent of the material along an axis (0: z, 1: y).
  void Extent(int axis, double& lo, double& hi) const {
    lo = 1e300, hi = -1e300;
    for (const Poly& q : polys)
      if (q.s > 0)
        for (const Pt& p : q.p) lo = std::min(lo, Coord(p, axis)), hi = std::max(hi, Coord(p, axis));
    for (const Circ& c : circs)
      if (c.s > 0) {
        const double u = axis == 0 ? c.z : c.y;
        lo = std::min(lo, u - c.r), hi = std::max(hi, u + c.r);
      }
    if (lo > hi) lo = hi = 0;
  }
  // Area and first moment (of the axis coordinate) of the material at or
  // beyond u = cut.
  void Beyond(int axis, double cut, double& area, double& moment) const {
    area = moment = 0;
    std::vector<Pt> clipped;
    for (const Poly& q : polys) {
      clipped.clear();
      const size_t n = q.p.size();
      for (size_t i = 0; i < n; ++i) {
        const Pt& a = q.p[i];
        const Pt& b = q.p[(i + 1) % n];
        const double ua = Coord(a, axis) - cut, ub = Coord(b, axis) - cut;
        if (ua >= 0) clipped.push_back(a);
        if ((ua >= 0) != (ub >= 0)) {
          const double t = ua / (ua - ub);
          clipped.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
        }
      }
      if (clipped.size() < 3) continue;
      // The clipped part keeps the orientation of the whole polygon.
      const Moments part = RawMoments(clipped);
      const double sign = part.A < 0 ? -1.0 : 1.0;
      area += q.s * sign * part.A;
      moment += q.s * sign * (axis == 0 ? part.Sy : part.Sz);
    }
    for (const Circ& c : circs) {
      const double u0 = axis == 0 ? c.z : c.y;
      const double h = cut - u0;
      double a, s;
      if (h >= c.r) {
        a = s = 0;
      } else if (h <= -c.r) {
        a = kPi * c.r * c.r;
        s = a * u0;
      } else {
        const double w = std::sqrt(c.r * c.r - h * h);
        a = c.r * c.r * std::acos(h / c.r) - h * w;
        s = a * u0 + 2.0 / 3.0 * w * w * w;
      }
      area += c.s * a;
      moment += c.s * s;
    }
  }
  // Plastic modulus for stresses varying along the axis: the line halving
  // the area, then the first moments of both halves about it.
  double Plastic(int axis, const Moments& m) const {
    if (m.A <= 0) return 0;
    double lo, hi;
    Extent(axis, lo, hi);
    double a = 0, s = 0;
    for (int i = 0; i < 80 && hi - lo > 1e-15 * std::max(1.0, std::fabs(hi)); ++i) {
      const double mid = (lo + hi) / 2;
      Beyond(axis, mid, a, s);
      if (a > m.A / 2) lo = mid;
      else hi = mid;
    }
    const double c = (lo + hi) / 2;
    Beyond(axis, c, a, s);
    const double total = axis == 0 ? m.Sy : m.Sz;
    return (s - c * a) - ((total - s) - c * (m.A - a));
  }
};

// What a shape gives beyond its geometry.
struct Built {
  Geo g;
  double J = 0, Cw = 0, Asy = 0, Asz = 0;
  bool bScKnown = false;  // shear centre at (ysc, zsc); else at the centroid
  double ysc = 0, zsc = 0;
  double periOut = 0, periIn = 0;
  bool bArea56 = false, bArea09 = false;  // shear areas as a fraction of A
};

double D(const double* d, int i) { return d ? d[i] : 0.0; }
const double kFilletLoss = 2.0 - kPi / 2;  // outline shortened by a rounded corner, per radius

// Junction term of the torsion constant of a rolled I (ECCS formula used
// in the European section tables): one web-to-flange junction.
double Junction(double tw, double tf, double r) {
  if (tf <= 0) return 0;
  const double alpha = tw / tf * (0.145 + 0.1 * r / tf);
  const double d = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
  return alpha * std::pow(d, 4);
}

// Junction term of the torsion constant where two plates meet at a corner
// (an L: a channel's flange at the end of its web), from the thin-walled
// torsion constant of an L section with a root fillet of radius r; t1 and
// t2 the plates' thicknesses, either way round.
double CornerJunction(double t1, double t2, double r) {
  const double b = std::max(t1, t2), d = std::min(t1, t2);
  if (b <= 0) return 0;
  const double alpha = d / b * (0.07 + 0.076 * r / b);
  const double D = 2 * (d + b + 3 * r - std::sqrt(2 * (2 * r + b) * (2 * r + d)));
  return alpha * std::pow(D, 4);
}

void BuildAngle(const double* d, Built& b) {
  const double H = D(d, 0), B = D(d, 1), t = D(d, 2), r = D(d, 3), r2 = D(d, 4);
  b.g.Rect(0, 0, t, H);
  b.g.Rect(t, 0, B, t);
  b.g.Fillet({t, t}, {1, 0}, {0, 1}, r);
  b.g.Fillet({t, H}, {0, -1}, {-1, 0}, r2, -1);
  b.g.Fillet({B, t}, {-1, 0}, {0, -1}, r2, -1);
  b.J = (H + B - t) * t * t * t / 3;
  const double bb = B - t / 2, hh = H - t / 2;
  b.Cw = t * t * t / 36 * (bb * bb * bb + hh * hh * hh);
  b.Asy = B * t;
  b.Asz = H * t;
  b.bScKnown = true;
  b.ysc = b.zsc = t / 2;
  b.periOut = 2 * H + 2 * B - kFilletLoss * (r + 2 * r2);
}

void BuildChannel(const double* d, Built& b) {
  const double H = D(d, 0), B = D(d, 1), tw = D(d, 2), tf = D(d, 3), r = D(d, 4);
  b.g.Rect(0, 0, tw, H);
  b.g.Rect(tw, 0, B, tf);
  b.g.Rect(tw, H - tf, B, H);
  b.g.Fillet({tw, tf}, {1, 0}, {0, 1}, r);
  b.g.Fillet({tw, H - tf}, {1, 0}, {0, -1}, r);
  b.J = 2 * (B - 0.63 * tf) * tf * tf * tf / 3 + (H - 2 * tf) * tw * tw * tw / 3 + 2 * CornerJunction(tw, tf, r);
  // Thin-walled channel on its centre lines.
  const double bb = B - tw / 2, hh = H - tf;
  const double den = 6 * bb * tf + hh * tw;
  const double e = den > 0 ? 3 * bb * bb * tf / den : 0;
  b.Cw = den > 0 ? tf * bb * bb * bb * hh * hh / 12 * (3 * bb * tf + 2 * hh * tw) / den : 0;
  b.bScKnown = true;
  b.ysc = tw / 2 - e;
  b.zsc = H / 2;
  const double A = b.g.Total().A;
  b.Asz = A - 2 * B * tf + (tw + r) * tf;
  b.Asy = A - (H - 2 * tf) * tw;
  b.periOut = 2 * H + 4 * B - 2 * tw - 2 * kFilletLoss * r;
}

void BuildI(const double* d, Built& b) {
  const double H = D(d, 0), B1 = D(d, 1), tw = D(d, 2), tf1 = D(d, 3), r = D(d, 6);
  const double B2 = D(d, 4) > 0 ? D(d, 4) : B1, tf2 = D(d, 5) > 0 ? D(d, 5) : tf1;
  b.g.Rect(-B2 / 2, 0, B2 / 2, tf2);
  b.g.Rect(-B1 / 2, H - tf1, B1 / 2, H);
  b.g.Rect(-tw / 2, tf2, tw / 2, H - tf1);
  b.g.Fillet({tw / 2, tf2}, {1, 0}, {0, 1}, r);
  b.g.Fillet({-tw / 2, tf2}, {-1, 0}, {0, 1}, r);
  b.g.Fillet({tw / 2, H - tf1}, {1, 0}, {0, -1}, r);
  b.g.Fillet({-tw / 2, H - tf1}, {-1, 0}, {0, -1}, r);
  b.J = (B1 - 0.63 * tf1) * std::pow(tf1, 3) / 3 + (B2 - 0.63 * tf2) * std::pow(tf2, 3) / 3 +
        (H - tf1 - tf2) * std::pow(tw, 3) / 3 + Junction(tw, tf1, r) + Junction(tw, tf2, r);
  const double I1 = tf1 * B1 * B1 * B1 / 12, I2 = tf2 * B2 * B2 * B2 / 12;
  const double z1 = H - tf1 / 2, z2 = tf2 / 2, hs = z1 - z2;
  b.Cw = I1 + I2 > 0 ? hs * hs * I1 * I2 / (I1 + I2) : 0;
  b.bScKnown = true;
  b.ysc = 0;
  b.zsc = I1 + I2 > 0 ? z2 + hs * I1 / (I1 + I2) : H / 2;
  const double A = b.g.Total().A;
  b.Asz = A - B1 * tf1 - B2 * tf2 + (tw + 2 * r) * (tf1 + tf2) / 2;
  b.Asy = A - (H - tf1 - tf2) * tw;
  b.periOut = 2 * B1 + 2 * B2 + 2 * H - 2 * tw - 4 * kFilletLoss * r;
}

void BuildT(const double* d, Built& b) {
  const double H = D(d, 0), B = D(d, 1), tw = D(d, 2), tf = D(d, 3), r = D(d, 4);
  b.g.Rect(-B / 2, H - tf, B / 2, H);
  b.g.Rect(-tw / 2, 0, tw / 2, H - tf);
  b.g.Fillet({tw / 2, H - tf}, {1, 0}, {0, -1}, r);
  b.g.Fillet({-tw / 2, H - tf}, {-1, 0}, {0, -1}, r);
  b.J = (B - 0.63 * tf) * std::pow(tf, 3) / 3 + (H - tf) * std::pow(tw, 3) / 3 + Junction(tw, tf, r);
  const double hh = H - tf / 2;
  b.Cw = std::pow(tf, 3) * std::pow(B, 3) / 144 + std::pow(tw, 3) * std::pow(hh, 3) / 36;
  b.bScKnown = true;
  b.ysc = 0;
  b.zsc = H - tf / 2;
  const double A = b.g.Total().A;
  b.Asz = 0.9 * (A - B * tf);
  b.Asy = B * tf;
  b.periOut = 2 * B + 2 * H - 2 * kFilletLoss * r;
}

void BuildBox(const double* d, Built& b) {
  const double H = D(d, 0), B = D(d, 1), tw = D(d, 2), tf = D(d, 3), ro = D(d, 4);
  const double ri = D(d, 5) > 0 ? D(d, 5) : std::max(0.0, ro - std::max(tw, tf));
  b.g.RoundedRect(-B / 2, -H / 2, B / 2, H / 2, ro, 1);
  b.g.RoundedRect(-B / 2 + tw, -H / 2 + tf, B / 2 - tw, H / 2 - tf, ri, -1);
  // Thin-walled closed cell on the centre lines, corners rounded with the
  // mean radius (the hollow-section tables' formula for equal walls).
  const double rc = ro > 0 ? (ro + ri) / 2 : 0;
  const double sideH = 2 * (H - tf) - rc * (4 - kPi), sideB = 2 * (B - tw) - rc * (4 - kPi);
  const double Ah = (B - tw) * (H - tf) - rc * rc * (4 - kPi);
  const double ds = (tw > 0 ? sideH / tw : 0) + (tf > 0 ? sideB / tf : 0);
  b.J = (ds > 0 ? 4 * Ah * Ah / ds : 0) + (sideH * std::pow(tw, 3) + sideB * std::pow(tf, 3)) / 3;
  const double A = b.g.Total().A;
  b.Asz = H + B > 0 ? A * H / (B + H) : 0;
  b.Asy = H + B > 0 ? A * B / (B + H) : 0;
  b.periOut = 2 * (H + B) - 4 * kFilletLoss * std::min({ro, B / 2, H / 2});
  b.periIn = std::max(0.0, 2 * (H - 2 * tf + B - 2 * tw) - 4 * kFilletLoss * std::min({ri, B / 2 - tw, H / 2 - tf}));
}

void BuildPipe(const double* d, Built& b) {
  const double Dm = D(d, 0), t = D(d, 1);
  b.g.Circle(0, 0, Dm / 2);
  b.g.Circle(0, 0, std::max(0.0, Dm / 2 - t), -1);
  const double di = std::max(0.0, Dm - 2 * t);
  b.J = kPi / 32 * (std::pow(Dm, 4) - std::pow(di, 4));
  const double A = kPi / 4 * (Dm * Dm - di * di);
  b.Asy = b.Asz = 2 * A / kPi;
  b.periOut = kPi * Dm;
  b.periIn = kPi * di;
}

void BuildRect(const double* d, Built& b) {
  const double H = D(d, 0), B = D(d, 1);
  b.g.Rect(-B / 2, -H / 2, B / 2, H / 2);
  b.J = CSectUtil::RectTorsion(H, B);
  b.bArea56 = true;
  b.periOut = 2 * (H + B);
}

void BuildCircle(const double* d, Built& b) {
  const double Dm = D(d, 0);
  b.g.Circle(0, 0, Dm / 2);
  b.J = kPi * std::pow(Dm, 4) / 32;
  b.bArea09 = true;
  b.periOut = kPi * Dm;
}

void BuildDoubleAngle(const double* d, Built& b) {
  Built one;
  BuildAngle(d, one);
  const double g = D(d, 4), t = D(d, 2);
  b.g.Append(one.g, g / 2, 0);
  b.g.Append(one.g, -g / 2, 0, 0, true);
  b.J = 2 * one.J;
  b.Cw = 2 * one.Cw;
  b.Asy = 2 * one.Asy;
  b.Asz = 2 * one.Asz;
  b.bScKnown = true;
  b.ysc = 0;
  b.zsc = t / 2;
  b.periOut = 2 * one.periOut;
}

void BuildDoubleChannel(const double* d, Built& b) {
  Built one;
  BuildChannel(d, one);
  const double g = D(d, 5);
  b.g.Append(one.g, g / 2, 0);
  b.g.Append(one.g, -g / 2, 0, 0, true);
  b.J = 2 * one.J;
  b.Asy = 2 * one.Asy;
  b.Asz = 2 * one.Asz;
  b.periOut = 2 * one.periOut;
}

void BuildLippedChannel(const double* d, Built& b) {
  const double H = D(d, 0), B = D(d, 1), c = D(d, 2), t = D(d, 3);
  b.g.Rect(0, 0, t, H);
  b.g.Rect(t, 0, B, t);
  b.g.Rect(t, H - t, B, H);
  b.g.Rect(B - t, t, B, c);
  b.g.Rect(B - t, H - c, B, H - t);
  const double h = H - t, w = B - t, l = c - t / 2;
  b.J = std::pow(t, 3) / 3 * (h + 2 * w + 2 * l);
  // Shear centre of the thin-walled lipped channel (centre lines).
  const double Ix = t * h * h * h / 12 + 2 * w * t * h * h / 4 + 2 * (t * l * l * l / 12 + l * t * std::pow(h / 2 - l / 2, 2));
  const double m = Ix > 0 ? w * t * (6 * l * h * h + 3 * w * h * h - 8 * l * l * l) / (12 * Ix) : 0;
  b.bScKnown = true;
  b.ysc = t / 2 - m;
  b.zsc = H / 2;
  b.Asz = H * t;
  b.Asy = 2 * B * t;
  b.periOut = 2 * H + 4 * B + 4 * c - 6 * t;
}

void BuildCross(const double* d, Built& b) {
  const double H = D(d, 0), B = D(d, 1), tw = D(d, 2), tf = D(d, 3);
  const double dims[7] = {H, B, tw, tf, 0, 0, 0};
  Built one;
  BuildI(dims, one);
  b.g.Append(one.g, 0, -H / 2);
  // The crossing I: its flanges and the two halves of its web beside the
  // upright web.
  b.g.Rect(-H / 2, -B / 2, -H / 2 + tf, B / 2);
  b.g.Rect(H / 2 - tf, -B / 2, H / 2, B / 2);
  b.g.Rect(-H / 2 + tf, -tw / 2, -tw / 2, tw / 2);
  b.g.Rect(tw / 2, -tw / 2, H / 2 - tf, tw / 2);
  b.J = 2 * one.J;
  b.Asy = b.Asz = one.Asy + one.Asz;
  b.periOut = 2 * one.periOut - 4 * tw;
}

BOOL BuildRegular(int i, const double* d, Built& b) {
  switch (i) {
    case CSectUtil::REG_L: BuildAngle(d, b); break;
    case CSectUtil::REG_C: BuildChannel(d, b); break;
    case CSectUtil::REG_H: BuildI(d, b); break;
    case CSectUtil::REG_T: BuildT(d, b); break;
    case CSectUtil::REG_B: BuildBox(d, b); break;
    case CSectUtil::REG_P: BuildPipe(d, b); break;
    case CSectUtil::REG_2L: BuildDoubleAngle(d, b); break;
    case CSectUtil::REG_2C: BuildDoubleChannel(d, b); break;
    case CSectUtil::REG_SB: BuildRect(d, b); break;
    case CSectUtil::REG_SR: BuildCircle(d, b); break;
    case CSectUtil::REG_CC: BuildLippedChannel(d, b); break;
    case CSectUtil::REG_X: BuildCross(d, b); break;
    default: return FALSE;
  }
  return TRUE;
}

// The properties of a built shape.
void Finish(const Built& b, SectProps& out) {
  out = SectProps();
  const Moments m = b.g.Total();
  if (m.A <= 0) return;
  const double yc = m.Sz / m.A, zc = m.Sy / m.A;
  const double Iy = m.Iyy - m.A * zc * zc, Iz = m.Izz - m.A * yc * yc;
  double lo, hi;
  T_SECT_STIFFNESS& k = out.stiff;
  T_SECT_DESIGN& g = out.design;
  k.dArea = m.A;
  k.dIy = Iy;
  k.dIz = Iz;
  k.dIx = b.J;
  k.dAsy = b.bArea56 ? m.A * 5 / 6 : b.bArea09 ? m.A * 0.9 : b.Asy;
  k.dAsz = b.bArea56 ? m.A * 5 / 6 : b.bArea09 ? m.A * 0.9 : b.Asz;
  b.g.Extent(0, lo, hi);
  const double zmax = std::max(hi - zc, zc - lo);
  b.g.Extent(1, lo, hi);
  const double ymax = std::max(hi - yc, yc - lo);
  g.dWey = zmax > 0 ? Iy / zmax : 0;
  g.dWez = ymax > 0 ? Iz / ymax : 0;
  g.dWpy = b.g.Plastic(0, m);
  g.dWpz = b.g.Plastic(1, m);
  g.dIy = std::sqrt(std::max(0.0, Iy) / m.A);
  g.dIz = std::sqrt(std::max(0.0, Iz) / m.A);
  g.dIp = std::sqrt(g.dIy * g.dIy + g.dIz * g.dIz);
  g.dCwp = b.Cw;
  if (b.bScKnown) {
    g.dEy = b.ysc - yc;
    g.dEz = b.zsc - zc;
  }
  // Offsets below a part in 10^12 of the size are rounding, not asymmetry.
  const double size = std::sqrt(m.A);
  if (std::fabs(g.dEy) < 1e-12 * size) g.dEy = 0;
  if (std::fabs(g.dEz) < 1e-12 * size) g.dEz = 0;
  out.dPeriOut = b.periOut;
  out.dPeriIn = b.periIn;
}

// A built shape moved so that its centroid is at the origin.
Geo Centred(const Built& b) {
  const Moments m = b.g.Total();
  Geo g;
  if (m.A > 0) g.Append(b.g, -m.Sz / m.A, -m.Sy / m.A);
  return g;
}

int RegIndexOr(const CString& name, int fallback) {
  const int i = CSectUtil::GetShapeIndexFromNameReg(name);
  return i >= 0 ? i : fallback;
}

BOOL BuildSrc(int idx, const T_SECT_SECTION_D& part, Built& b) {
  const bool circle = (idx >= 4 && idx <= 7) || idx == 9 || idx == 11;
  const bool open = idx <= 7 && idx % 2 == 0;
  const double* o = part.base1.dDim;
  Built outline;
  if (circle) BuildCircle(o, outline);
  else BuildRect(o, outline);
  b.g = outline.g;
  b.J = outline.J;
  b.bArea56 = !circle;
  b.bArea09 = circle;
  b.periOut = outline.periOut;
  if (!open) return TRUE;
  // The embedded tube's inside stays empty: a void of its inner size.
  const double* s = part.base2.dDim;
  const bool pipe = idx == 2 || idx == 3 || idx == 6 || idx == 7;
  Built hole;
  if (pipe) {
    const double di = std::max(0.0, s[0] - 2 * s[1]);
    const double dims[1] = {di};
    BuildCircle(dims, hole);
  } else {
    const double dims[2] = {std::max(0.0, s[0] - 2 * s[3]), std::max(0.0, s[1] - 2 * s[2])};
    BuildRect(dims, hole);
  }
  const Geo h = Centred(hole);
  for (const Poly& q : h.polys) b.g.polys.push_back({q.p, -q.s});
  for (const Circ& c : h.circs) b.g.circs.push_back({c.y, c.z, c.r, -c.s});
  b.J = std::max(0.0, outline.J - hole.J);
  b.periIn = hole.periOut;
  return TRUE;
}

BOOL BuildCombined(int idx, const T_SECT_SECTION_D& part, Built& b) {
  const ComLayout& L = kComLayout[idx];
  Built first, second;
  const int i1 = RegIndexOr(part.base1.strShapeCode, L.first);
  const int i2 = RegIndexOr(part.base2.strShapeCode, L.second);
  BuildRegular(i1, part.base1.dDim, first);
  BuildRegular(i2, part.base2.dDim, second);
  const double dy = part.base2.dDim[8], dz = part.base2.dDim[9];
  if (idx == 12) {
    // Four angles, their corners outward at (±dy/2, ±dz/2).
    const Geo a = first.g;
    b.g.Append(a, -dy / 2, -dz / 2, 0);
    b.g.Append(a, dy / 2, -dz / 2, 0, true);
    b.g.Append(a, dy / 2, dz / 2, 2);
    b.g.Append(a, -dy / 2, dz / 2, 2, true);
    b.J = 4 * first.J;
    b.Asy = 4 * first.Asy;
    b.Asz = 4 * first.Asz;
    b.periOut = 4 * first.periOut;
    return TRUE;
  }
  b.g.Append(Centred(first), 0, 0);
  b.g.Append(Centred(second), dy, dz, L.turns);
  SectProps p1, p2;
  Finish(first, p1);
  Finish(second, p2);
  const bool across = L.turns % 2 != 0;
  b.J = first.J + second.J;
  b.Asy = p1.stiff.dAsy + (across ? p2.stiff.dAsz : p2.stiff.dAsy);
  b.Asz = p1.stiff.dAsz + (across ? p2.stiff.dAsy : p2.stiff.dAsz);
  b.periOut = first.periOut + second.periOut;
  return TRUE;
}

double MillimetresPerUnit() {
  // One factor per length unit, made once.
  static const auto kFactors = [] {
    std::array<double, CUnitCtrl::LENGTH_COUNT> f{};
    for (int l = 0; l < CUnitCtrl::LENGTH_COUNT; ++l) f[(size_t)l] = CUnitCtrl::GetFactor(DBU_LENGTH, 0, l, 0, CUnitCtrl::LENGTH_MM);
    return f;
  }();
  const int nLength = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetUnitCtrl()->GetLengthUnit() : CUnitCtrl::LENGTH_M;
  return nLength >= 0 && nLength < CUnitCtrl::LENGTH_COUNT ? kFactors[(size_t)nLength] : 1.0;
}

// "%g" (six significant digits) of d into buf; the end of the text.
// Dimensions in millimetres are mostly short decimals: when d scaled to
// six digits lies within 1e-7 of a whole number (no rounding tie is that
// close, and the product's own error is below 1e-10), the digits are that
// number. Anything else is left to std::to_chars.
char* FormatG6(char* buf, char* end, double d) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  // kFrom[i] = 10^(i-4): the decimal exponent x of a is the last i - 4
  // with kFrom[i] <= a (a wrong guess at a bound fails the check below).
  static constexpr double kFrom[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4};
  const double a = std::fabs(d);
  if (a >= 1e-4 && a < 1e5) {
    int x = -4;
    while (x < 4 && a >= kFrom[x + 5]) ++x;
    const double scaled = a * kPow10[5 - x];
    const double n = std::nearbyint(scaled);
    if (n >= 1e5 && n < 1e6 && std::fabs(scaled - n) < 1e-7) {
      char digits[6];
      long v = (long)n;
      for (int i = 5; i >= 0; --i, v /= 10) digits[i] = (char)('0' + v % 10);
      int last = 5;  // the last significant digit after the point is kept
      while (last > x && last > 0 && digits[last] == '0') --last;
      char* p = buf;
      if (d < 0) *p++ = '-';
      if (x < 0) {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -x - 1; ++i) *p++ = '0';
        for (int i = 0; i <= last; ++i) *p++ = digits[i];
      } else {
        for (int i = 0; i <= x; ++i) *p++ = digits[i];
        if (last > x) {
          *p++ = '.';
          for (int i = x + 1; i <= last; ++i) *p++ = digits[i];
        }
      }
      return p;
    }
  }
  return std::to_chars(buf, end, d, std::chars_format::general, 6).ptr;
}

// Appends "name d1xd2x..." to out.
void AppendShapeText(std::string& out, std::string_view name, const double* dims, int shown, double mm) {
  out.append(name);
  if (shown <= 0) return;
  out += ' ';
  char buf[64];
  for (int i = 0; i < shown; ++i) {
    // "%g": six digits, so what a unit conversion leaves past the
    // fifteenth never shows.
    if (i) out += 'x';
    out.append(buf, FormatG6(buf, buf + sizeof buf, dims[i] * mm));
  }
}

int RegShown(int i, const double* dims) {
  int n = kRegDimsShown[i][0];
  for (int k = kRegDimsShown[i][0]; k < kRegDimsShown[i][1]; ++k)
    if (dims[k] != 0) n = k + 1;
  return n;
}

}  // namespace

// ---- Public ---------------------------------------------------------------------
int CSectUtil::GetSectTypeNo(int nCategory, int nKind) {
  switch (nCategory) {
    case 1: return nKind == 2 ? 2 : 1;
    case 2: return 3;
    case 3: return 4;
    case 4: return 6;
    case 5: return 5;
    default: return 0;
  }
}

int CSectUtil::GetShapeIndexFromNameReg(const char* name) { return IndexIn(kRegNames, REG_COUNT, name); }
int CSectUtil::GetShapeIndexFromNameSrc(const char* name) { return IndexIn(kSrcNames, SRC_COUNT, name); }
int CSectUtil::GetShapeIndexFromNameCom(const char* name) { return IndexIn(kComNames, COM_COUNT, name); }
const char* CSectUtil::GetRegName(int i) { return i >= 0 && i < REG_COUNT ? kRegNames[i] : ""; }
const char* CSectUtil::GetSrcName(int i) { return i >= 0 && i < SRC_COUNT ? kSrcNames[i] : ""; }
const char* CSectUtil::GetComName(int i) { return i >= 0 && i < COM_COUNT ? kComNames[i] : ""; }

CString CSectUtil::AutoFillSectName(int, const char* name, const double* dims) {
  const int i = GetShapeIndexFromNameReg(name);
  if (i < 0 || !dims) return CString(name ? name : "");
  std::string s;
  AppendShapeText(s, name, dims, RegShown(i, dims), MillimetresPerUnit());
  return CString(std::move(s));
}

CString CSectUtil::AutoFillSectName(const T_SECT_D& rec) {
  std::string s;
  AutoFillSectName(rec, s);
  return CString(std::move(s));
}

// Written straight into the caller's buffer: a table writes one per row.
void CSectUtil::AutoFillSectName(const T_SECT_D& rec, std::string& out) {
  out.clear();
  const T_SECT_SECTION_D& p = rec.part1;
  const int type = GetSectTypeNo(rec.nCategory, rec.nMatlKind);
  const double mm = MillimetresPerUnit();
  auto text = [&](const char* shape, const double* dims) {
    const int i = GetShapeIndexFromNameReg(shape);
    if (i < 0) out.append(shape);
    else AppendShapeText(out, shape, dims, RegShown(i, dims), mm);
  };
  if (type == 3) {
    const int idx = GetShapeIndexFromNameSrc(p.strShape);
    if (idx >= 0) {
      const bool circle = (idx >= 4 && idx <= 7) || idx == 9 || idx == 11;
      text(circle ? "SR" : "SB", p.base1.dDim);
      out += " + ";
      text(p.base2.strShapeCode, p.base2.dDim);
      return;
    }
  }
  if (type == 6) {
    const int idx = GetShapeIndexFromNameCom(p.strShape);
    if (idx >= 0) {
      const ComLayout& L = kComLayout[idx];
      text(p.base1.strShapeCode.IsEmpty() ? kRegNames[L.first] : p.base1.strShapeCode.GetString(), p.base1.dDim);
      out += " + ";
      text(p.base2.strShapeCode.IsEmpty() ? kRegNames[L.second] : p.base2.strShapeCode.GetString(), p.base2.dDim);
      return;
    }
  }
  const int i = GetShapeIndexFromNameReg(p.strShape);
  if (i < 0) out.append(p.strShape.str());
  else AppendShapeText(out, p.strShape.str(), p.base1.dDim, RegShown(i, p.base1.dDim), mm);
}

BOOL CSectUtil::CalcRegular(const char* name, const double* dims, SectProps& out) {
  out = SectProps();
  Built b;
  if (!BuildRegular(GetShapeIndexFromNameReg(name), dims, b)) return FALSE;
  Finish(b, out);
  return TRUE;
}

BOOL CSectUtil::CalcSection(const T_SECT_D& rec, int p, SectProps& out) {
  out = SectProps();
  const int type = GetSectTypeNo(rec.nCategory, rec.nMatlKind);
  if (p == 1) {
    if (type != 5) return FALSE;
    const CString& shape = rec.part2.strShape.IsEmpty() ? rec.part1.strShape : rec.part2.strShape;
    return CalcRegular(shape, rec.part2.base1.dDim, out);
  }
  if (p != 0) return FALSE;
  const T_SECT_SECTION_D& part = rec.part1;
  Built b;
  switch (type) {
    case 1: case 2: case 5: return CalcRegular(part.strShape, part.base1.dDim, out);
    case 3: {
      const int i = GetShapeIndexFromNameSrc(part.strShape);
      if (i < 0 || !BuildSrc(i, part, b)) return FALSE;
      break;
    }
    case 6: {
      const int i = GetShapeIndexFromNameCom(part.strShape);
      if (i < 0 || !BuildCombined(i, part, b)) return FALSE;
      break;
    }
    default: return FALSE;
  }
  Finish(b, out);
  return TRUE;
}

void CSectUtil::FillProperties(T_SECT_D& rec) {
  const int type = GetSectTypeNo(rec.nCategory, rec.nMatlKind);
  if (type == 4) return;
  auto store = [](T_SECT_SECTBASE_D& base, const SectProps& p) {
    // The blocks' further values are not computed: they stay as stored.
    T_SECT_STIFFNESS& k = base.stiff;
    k.dArea = p.stiff.dArea, k.dAsy = p.stiff.dAsy, k.dAsz = p.stiff.dAsz;
    k.dIx = p.stiff.dIx, k.dIy = p.stiff.dIy, k.dIz = p.stiff.dIz;
    T_SECT_DESIGN& d = base.design;
    const T_SECT_DESIGN& s = p.design;
    d.dEy = s.dEy, d.dEz = s.dEz, d.dWey = s.dWey, d.dWez = s.dWez, d.dWpy = s.dWpy, d.dWpz = s.dWpz;
    d.dIy = s.dIy, d.dIz = s.dIz, d.dCwp = s.dCwp, d.dIp = s.dIp;
    base.dPeriIn = p.dPeriIn;
    base.dPeriOut = p.dPeriOut;
  };
  SectProps props;
  CalcSection(rec, 0, props);
  store(rec.part1.base1, props);
  if (type == 5) {
    CalcSection(rec, 1, props);
    store(rec.part2.base1, props);
  }
}

namespace {
// The base block holding the properties of a position: 0 the section (or
// a taper's i end), 1 a taper's j end.
T_SECT_SECTBASE_D* PropertyBase(const T_SECT_D& r, int p) {
  T_SECT_D& m = const_cast<T_SECT_D&>(r);
  return p == 0 ? &m.part1.base1 : p == 1 ? &m.part2.base1 : nullptr;
}
}  // namespace

#define SECT_POSITION(Type, Name, member)                                                      \
  Type* CSectUtil::Name(T_SECT_D& r, int p) {                                                  \
    T_SECT_SECTBASE_D* b = PropertyBase(r, p);                                                 \
    return b ? &b->member : nullptr;                                                           \
  }                                                                                            \
  const Type* CSectUtil::Name(const T_SECT_D& r, int p) { return Name(const_cast<T_SECT_D&>(r), p); }
SECT_POSITION(T_SECT_STIFFNESS, GetProperStiffPosition, stiff)
SECT_POSITION(T_SECT_DESIGN, GetProperDesignPosition, design)
SECT_POSITION(double, GetStandForPeriIn, dPeriIn)
SECT_POSITION(double, GetStandForPeriOut, dPeriOut)
#undef SECT_POSITION

double CSectUtil::RectTorsion(double a, double b) {
  if (a < b) std::swap(a, b);
  if (b <= 0) return 0;
  // J = a b³ [1/3 - (64 / π⁵)(b / a) Σ tanh(nπa / 2b) / n⁵], n odd.
  double sum = 0;
  for (int n = 1; n < 60; n += 2) sum += std::tanh(n * kPi * a / (2 * b)) / std::pow(n, 5);
  return a * b * b * b * (1.0 / 3.0 - 64.0 / std::pow(kPi, 5) * (b / a) * sum);
}

BOOL CSectUtil::CalcSrcTransformed(const T_SECT_D& rec, const T_MATL_D& m, SrcTransformed& out, std::string& why) {
  out = SrcTransformed();
  const std::string shape = rec.part1.strShape.str();
  const int idx = GetShapeIndexFromNameSrc(shape.c_str());
  if (rec.nCategory != 2 || idx < 0) {
    why = "SRC shape " + shape + " is not in the list";
    return FALSE;
  }
  const double* d = rec.part1.base1.dDim;
  out.bCircle = (idx >= 4 && idx <= 7) || idx == 9 || idx == 11;
  out.dArea = out.bCircle ? M_PI * d[0] * d[0] / 4 : d[0] * d[1];
  SectProps steel;
  if (!CalcRegular(rec.part1.base2.strShapeCode.GetString(), rec.part1.base2.dDim, steel) ||
      !(steel.stiff.dArea > 0) || !(steel.stiff.dArea < out.dArea)) {
    why = "its steel is no regular shape inside the outline";
    return FALSE;
  }
  const T_MATL_ALL& st = m.all1;
  const T_MATL_ALL& c = m.all2;
  if (!(st.dElast > 0) || !(c.dElast > 0)) {
    why = "its material has no steel and concrete moduli";
    return FALSE;
  }
  const double As = steel.stiff.dArea, A = out.dArea, n = st.dElast / c.dElast;
  out.dSteelArea = As;
  out.dE = c.dElast * (A + (n - 1) * As) / A;
  out.dNu = c.dPoisson;
  return TRUE;
}
