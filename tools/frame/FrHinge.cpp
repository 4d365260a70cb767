// The hinge rules of the frame engine (FrHinge.h): a backbone of two sides
// and a hysteresis rule on it, each a small state machine that moves a trial
// from the committed state to the trial deformation d (the deformation the
// curve measures, its elastic part included). The curve gives the negative
// side as magnitudes; forces and deformations here are signed.
//
// Backbone (each side its own). Piecewise linear through the origin and the
// points, then the slope after the last point, or no strength past the last
// point of a failing side (a FEMA curve past E). k0 of a side is its first
// slope (the rule's InitialStiffness() is the larger of the two sides'). A
// drop to a point at a deformation that does not increase (FEMA's C to D) is
// given a width of a tenth of the side's yield deformation, no more than half
// the way to the point after it: the force falls with the deformation at a
// finite slope that an analysis under displacement control can follow. Refused
// (null and one line): a side without points, a first slope <= 0, a point whose
// deformation does not increase where its force does not drop, a negative
// force, a yield point out of range or at zero force, a slope after the last
// point < 0 without failure, a tangent steeper than k0 anywhere (the series
// spring of a member needs F' <= k0).
//
// Trial. The trial moves in one direction from the committed point to d, piece
// by piece between breakpoints (the curve's points, where a branch meets a
// bound or a target, zero force), so the force is exact and the work ∫F dd of
// each linear piece exact (its trapezoid). The tangent is the slope of the
// piece the trial ends on: at a breakpoint, the piece it arrived along; a trial
// at the committed deformation keeps the committed tangent.
//
// Failure (every rule). A trial past the last point of a failing side has no
// strength: force 0, tangent 0, on both sides; once committed, for good.
//
// State(): how many of its side's points the largest excursion on the side
// of the committed deformation has passed (at zero, the further of the two);
// once failed, all of the failed side's (a FEMA curve: 4, past E).
//
// Dissipated(): ∫F dd up to the committed point less the elastic energy the
// rule would give back unloading from there to zero force, F²/2k, k the
// stiffness it would unload at (k0 of the force's side; Takeda: the unloading
// stiffness of that point).
//
// kElasticUnload (pushovers). An elastic line F = k0 (d - p), p the plastic
// deformation (k0 of the force's side), between two bounds: above, the positive
// backbone from e+ on and the force B+(e+) before e+, e+ the largest positive
// deformation reached (never less than the first point's); below, the same of
// the negative side. The force follows the line until it meets a bound, then
// the bound. So loading runs along the backbone; unloading and reloading run
// parallel to k0 back to the largest excursion, the plastic deformation kept;
// when the other side has yielded meanwhile, reloading meets the bound at the
// force of the largest excursion and runs along it to that excursion, then
// along the backbone. The strength a drop took is not regained. A curve with a
// point before yield (trilinear) leaves its first slope at that point, so a
// pushover keeps the plastic deformation of any excursion past it.
// Drops as events (SetDropEvents, a pushover's): a falling piece of the
// backbone (FEMA's widened drop) and the failure past the last point are
// not walked. A trial past the start of the next drop not yet taken holds
// the force there (slope 0), and DropShare() gives the share of the move
// from the committed point at which it reaches that start, less half the
// window below; past it by more than the window (5e-4 of the side's yield
// deformation, less where the drop is so steep that the backbone there
// falls by 0.5 % of the yield force; for the failure, not at all) the
// analysis cuts its step there. BeginStep() takes every drop whose start
// the committed excursion has reached within the window: the force falls
// to the bound past the drop (the residual; 0 for the failure) as
// unloading at k0 would take it, so that the plastic deformation d - F/k0
// of the member's series spring stays; past the drop the backbone is the
// residual branch from where it was taken, and the state counts the drop
// as passed.
//
// kKinematic (steel, bilinear kinematic hardening). Elastic at k0 between two
// bounds: the kinematic lines through each side's yield point at that side's
// post-yield slope kh (the segment after the yield point, or the slope after
// it; a falling one counts as 0). Each line keeps its side's slope and the
// other line is parallel to it on the same side of the origin: for d >= 0
// both rise at kh+, for d <= 0 at kh-, a force W0 = (Fy+ - kh+ dy+) +
// (Fy- - kh- dy-) apart (for a symmetric curve the textbook 2 Fy (1 - kh/k0)
// elastic range). Past a side's yield point its backbone caps its own bound
// where the backbone is lower (a FEMA curve's drop and residual; no memory:
// the cap is the backbone at the current deformation); where a capped bound
// would fall below the other bound, the two meet and the force is the
// backbone's. The cracking point of a trilinear curve is not followed (elastic
// at k0 up to the kinematic line). Refused when a side's post-yield slope
// exceeds its secant to yield (the origin would lie outside the bounds).
//
// kTakeda (concrete, degrading trilinear; Takeda, Sozen and Nielsen as the
// textbooks simplify it). Per side: the largest deformation reached on the
// backbone dmax, the last turning point, and the target of reloading towards
// that side: the point (dmax, B(dmax)) once the side has yielded (dmax > dy);
// before, its yield point once it has cracked (dmax > the first point) and
// its cracking point before that; while neither side has yielded, the largest
// point reached or the cracking point, whichever is further.
//  1. Loading beyond dmax follows the backbone (dmax grows; the turning points
//     of both sides are forgotten).
//  2. Unloading from a point of force F on side s runs at k_u = k_y (dy /
//     max(dmax, dy))^0.4, k_y = Fy/dy the secant to yield of side s, never
//     above k0, down to zero force; while neither side has yielded it runs
//     towards the origin instead (a cracked but unyielded hinge is origin-
//     oriented). A turning point on the backbone or on a reloading line is
//     remembered as the side's last turning point; turning on an unloading
//     line runs back along it and changes nothing.
//  3. From zero force, reloading runs straight towards the other side's last
//     turning point (an inner loop), then towards its target, then along the
//     backbone. Reaching a turning point closes its loop: it and the other
//     side's are forgotten. Reloading on an unloading line runs back along it
//     to its turning point, then on the same way.
//  4. A leg whose point is not ahead, or is steeper than k0, is skipped; with
//     no target left, reloading rises at k0 until it meets the backbone.
//  Past E (a failing curve): no strength, as every rule.
//
// SetStrengthScale(s). The curve is rebuilt from the given one: forces times
// s; the points up to the yield point at s times their deformation (the same
// slopes), the points past it keeping their plastic part (shifted by
// (s - 1) dy); slopes past the last point times s. s is kept within [1e-6,
// the largest value at which no tangent passes k0 and no post-yield slope the
// secant to yield, or 1 if that is less]: a column at its squash load keeps a
// vanishing strength rather than none. A rule past yield keeps its state as deformations
// (kElasticUnload and kKinematic: the plastic deformation and the largest
// excursions; a committed force beyond the new bounds returns to them at the
// committed deformation); Takeda keeps its deformations and scales the forces
// of its memory (turning points, unloading stiffnesses) by the ratio of the
// new scale to the old, and takes the backbone's points anew (a committed
// point the smaller curve no longer holds returns to it at its deformation,
// on the backbone). A change of
// scale neither does work nor dissipates: Dissipated() carries over.
#include "FrHinge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kMaxPieces = 100000;   // a walk's pieces: far above any curve's breakpoints

// ---------------------------------------------------------------------------
// A continuous piecewise-linear function of the (signed) deformation: knots,
// and the slopes before the first and after the last.
struct Pl {
  std::vector<double> x, y;
  double sL = 0, sR = 0;

  void Add(double xi, double yi) {
    if (!x.empty() && xi <= x.back() + 1e-14 * (1.0 + std::fabs(xi))) return;
    x.push_back(xi);
    y.push_back(yi);
  }
  double At(double d) const {
    if (d <= x.front()) return y.front() + sL * (d - x.front());
    if (d >= x.back()) return y.back() + sR * (d - x.back());
    size_t i = (size_t)(std::upper_bound(x.begin(), x.end(), d) - x.begin());
    return y[i - 1] + (y[i] - y[i - 1]) * (d - x[i - 1]) / (x[i] - x[i - 1]);
  }
  // The slope of the piece next to d in direction dir.
  double Slope(double d, int dir) const {
    if (dir > 0) {
      if (d >= x.back()) return sR;
      if (d < x.front()) return sL;
      size_t i = (size_t)(std::upper_bound(x.begin(), x.end(), d) - x.begin());
      return (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
    }
    if (d <= x.front()) return sL;
    if (d > x.back()) return sR;
    size_t i = (size_t)(std::lower_bound(x.begin(), x.end(), d) - x.begin());
    return (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
  }
  // The next knot strictly beyond d in direction dir (infinite for none).
  double Next(double d, int dir) const {
    if (dir > 0) {
      auto it = std::upper_bound(x.begin(), x.end(), d);
      return it == x.end() ? kInf : *it;
    }
    auto it = std::lower_bound(x.begin(), x.end(), d);
    return it == x.begin() ? -kInf : *(it - 1);
  }
};

// The lower (bMin) or upper envelope of two such functions.
Pl PlEnvelope(const Pl& a, const Pl& b, bool bMin) {
  std::vector<double> xs(a.x);
  xs.insert(xs.end(), b.x.begin(), b.x.end());
  std::sort(xs.begin(), xs.end());
  auto pick = [&](double d) { return bMin ? std::min(a.At(d), b.At(d)) : std::max(a.At(d), b.At(d)); };
  Pl r;
  // A crossing left of the first knot.
  {
    double x0 = xs.front(), g = a.At(x0) - b.At(x0), sd = a.Slope(x0, -1) - b.Slope(x0, -1);
    if (g * sd > 0) r.Add(x0 - g / sd, a.At(x0 - g / sd));
  }
  for (size_t i = 0; i < xs.size(); ++i) {
    r.Add(xs[i], pick(xs[i]));
    if (i + 1 < xs.size() && xs[i + 1] > xs[i]) {
      double g0 = a.At(xs[i]) - b.At(xs[i]), g1 = a.At(xs[i + 1]) - b.At(xs[i + 1]);
      if ((g0 < 0 && g1 > 0) || (g0 > 0 && g1 < 0)) {
        double xc = xs[i] + (xs[i + 1] - xs[i]) * g0 / (g0 - g1);
        r.Add(xc, a.At(xc));
      }
    }
  }
  {
    double xn = xs.back(), g = a.At(xn) - b.At(xn), sd = a.Slope(xn, 1) - b.Slope(xn, 1);
    if (g * sd < 0) r.Add(xn - g / sd, a.At(xn - g / sd));
  }
  // Past the outer knots the order no longer changes.
  double xl = r.x.front() - 1.0, xr = r.x.back() + 1.0;
  bool aLeft = bMin ? a.At(xl) <= b.At(xl) : a.At(xl) >= b.At(xl);
  bool aRight = bMin ? a.At(xr) <= b.At(xr) : a.At(xr) >= b.At(xr);
  r.sL = aLeft ? a.Slope(xl, -1) : b.Slope(xl, -1);
  r.sR = aRight ? a.Slope(xr, 1) : b.Slope(xr, 1);
  return r;
}

// a up to x0, b from x0 on (a(x0) == b(x0)).
Pl PlJoin(const Pl& a, const Pl& b, double x0) {
  Pl r;
  bool aBefore = false, bAfter = false;
  for (size_t i = 0; i < a.x.size(); ++i)
    if (a.x[i] < x0) {
      r.Add(a.x[i], a.y[i]);
      aBefore = true;
    }
  r.Add(x0, a.At(x0));
  for (size_t i = 0; i < b.x.size(); ++i)
    if (b.x[i] > x0) {
      r.Add(b.x[i], b.y[i]);
      bAfter = true;
    }
  r.sL = aBefore ? a.sL : a.Slope(x0, -1);
  r.sR = bAfter ? b.sR : b.Slope(x0, 1);
  return r;
}

// ---------------------------------------------------------------------------
// One side of a backbone, magnitudes: p[0] the origin, then the points.
struct Side {
  std::vector<FrBackbone::Point> p;
  double after = 0;      // tangent past the last point (absolute)
  bool fails = false;
  int iy = 1;            // the yield point's index in p

  double K0() const { return p[1].f / p[1].d; }
  double Dy() const { return p[(size_t)iy].d; }
  double Fy() const { return p[(size_t)iy].f; }
  double Ky() const { return Fy() / Dy(); }
  double Dcr() const { return p[1].d; }
  double End() const { return p.back().d; }
  double After() const { return fails ? 0.0 : after; }

  size_t Piece(double x) const {   // i with p[i-1].d <= x < p[i].d
    size_t i = 1;
    while (i < p.size() && p[i].d <= x) ++i;
    return i;
  }
  double F(double x) const {
    if (x >= End()) return (fails && x > End()) ? 0.0 : p.back().f + after * (x - End());
    size_t i = Piece(x);
    return p[i - 1].f + (p[i].f - p[i - 1].f) * (x - p[i - 1].d) / (p[i].d - p[i - 1].d);
  }
  double SlopeOut(double x) const {
    if (x >= End()) return After();
    size_t i = Piece(x);
    return (p[i].f - p[i - 1].f) / (p[i].d - p[i - 1].d);
  }
  double NextOut(double x) const { return x >= End() ? kInf : p[Piece(x)].d; }
  double PostYieldSlope() const {
    size_t i = (size_t)iy;
    return i + 1 < p.size() ? (p[i + 1].f - p[i].f) / (p[i + 1].d - p[i].d) : After();
  }
  // The points the excursion e has passed (the state: 0 before the first).
  int Passed(double e) const {
    int n = 0;
    for (size_t i = 1; i < p.size(); ++i)
      if (e > p[i].d) ++n;
    return n;
  }
  // This side as a function of the signed deformation (the negative side
  // mirrored), knots from index k on.
  Pl AsPl(int sign, size_t k) const {
    Pl r;
    if (sign > 0) {
      for (size_t i = k; i < p.size(); ++i) r.Add(p[i].d, p[i].f);
      r.sR = After();
      r.sL = k + 1 < p.size() ? (p[k + 1].f - p[k].f) / (p[k + 1].d - p[k].d) : After();
    } else {
      for (size_t i = p.size(); i-- > k;) r.Add(-p[i].d, -p[i].f);
      r.sL = After();
      r.sR = k + 1 < p.size() ? (p[k + 1].f - p[k].f) / (p[k + 1].d - p[k].d) : After();
    }
    return r;
  }
};

std::string Num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// The side of a curve, checked and with its drops widened; false with why.
bool MakeSide(const FrBackbone& bb, const char* name, Side& out, std::string& why) {
  auto fail = [&](const std::string& s) {
    why = std::string("the ") + name + " side " + s;
    return false;
  };
  if (bb.points.empty()) return fail("has no points");
  for (const auto& q : bb.points)
    if (!std::isfinite(q.d) || !std::isfinite(q.f)) return fail("has a point that is not a number");
  if (!std::isfinite(bb.dSlopeAfter)) return fail("has a slope after its last point that is not a number");
  if (bb.nYieldPoint < 0 || bb.nYieldPoint >= (int)bb.points.size())
    return fail("names a yield point (" + std::to_string(bb.nYieldPoint) + ") it does not have");
  const double d1 = bb.points[0].d, f1 = bb.points[0].f;
  if (d1 <= 0) return fail("starts at a deformation that does not increase (" + Num(d1) + ")");
  if (f1 <= 0) return fail("has a first slope that is not positive (force " + Num(f1) + " at " + Num(d1) + ")");
  const double k0 = f1 / d1;
  const double dy = bb.points[(size_t)bb.nYieldPoint].d;
  out = Side();
  out.p.push_back({0.0, 0.0});
  for (size_t i = 0; i < bb.points.size(); ++i) {
    FrBackbone::Point q = bb.points[i];
    const FrBackbone::Point& prev = out.p.back();
    if (q.f < 0) return fail("has a negative force at point " + std::to_string(i + 1) + " (" + Num(q.f) + ")");
    if (q.d <= prev.d) {
      if (q.f >= prev.f)
        return fail("goes back at point " + std::to_string(i + 1) + ": its deformation " + Num(q.d) +
                    " does not increase while its force does not drop");
      double w = 0.1 * dy;
      if (i + 1 < bb.points.size() && bb.points[i + 1].d > prev.d)
        w = std::min(w, 0.5 * (bb.points[i + 1].d - prev.d));
      q.d = prev.d + w;
    }
    double slope = (q.f - prev.f) / (q.d - prev.d);
    if (slope > k0 * (1.0 + 1e-9))
      return fail("is steeper at point " + std::to_string(i + 1) + " (" + Num(slope) +
                  ") than its initial stiffness (" + Num(k0) + ")");
    out.p.push_back(q);
  }
  out.fails = bb.bFailsAfter;
  out.after = bb.dSlopeAfter * k0;
  if (!out.fails && bb.dSlopeAfter < 0) return fail("falls past its last point without failing there");
  if (!out.fails && bb.dSlopeAfter > 1.0 + 1e-9) return fail("rises past its last point faster than its initial stiffness");
  out.iy = bb.nYieldPoint + 1;
  if (out.Fy() <= 0) return fail("has no force at its yield point");
  return true;
}

// The side at strength scale s (from the unscaled side).
Side ScaledSide(const Side& o, double s) {
  Side r = o;
  const double dy = o.Dy();
  for (size_t i = 1; i < r.p.size(); ++i) {
    r.p[i].f = s * o.p[i].f;
    r.p[i].d = (int)i <= o.iy ? s * o.p[i].d : o.p[i].d + (s - 1.0) * dy;
  }
  r.after = s * o.after;
  return r;
}

// The largest scale at which the scaled side keeps its tangents under k0 and
// its post-yield slope under its secant to yield.
double MaxScale(const Side& o) {
  double sMax = kInf;
  const double k0 = o.K0();
  for (size_t i = (size_t)o.iy + 1; i < o.p.size(); ++i) {
    double k = (o.p[i].f - o.p[i - 1].f) / (o.p[i].d - o.p[i - 1].d);
    if (k > 0) sMax = std::min(sMax, k0 / k);
  }
  if (o.After() > 0) sMax = std::min(sMax, k0 / o.After());
  double kh = o.PostYieldSlope();
  if (kh > 0) sMax = std::min(sMax, o.Ky() / kh);
  return sMax;
}

inline int Ix(int side) { return side > 0 ? 0 : 1; }

// ---------------------------------------------------------------------------
// What every rule shares: the curve (given and scaled), the committed and
// trial points, the work, the largest excursions and failure.
class RuleBase : public FrHingeRule {
 public:
  RuleBase(const Side& pos, const Side& neg) {
    orig_[0] = pos;
    orig_[1] = neg;
    sMax_ = std::max(1.0, std::min(MaxScale(pos), MaxScale(neg)));
    cur_[0] = pos;
    cur_[1] = neg;
  }

  double Force() const override { return tri_.F; }
  double Tangent() const override { return tri_.tan; }
  double Deformation() const override { return tri_.d; }
  void Commit() override { com_ = tri_; }
  void Revert() override { tri_ = com_; }

  double InitialStiffness() const override { return std::max(cur_[0].K0(), cur_[1].K0()); }
  double YieldForce(int side) const override { return S(side).Fy(); }
  double YieldDeformation(int side) const override { return S(side).Dy(); }
  FrHingeState State() const override {
    if (com_.failed) return S(com_.failedSide).Passed(kInf);
    if (com_.d > 0) return S(1).Passed(com_.e[0]);
    if (com_.d < 0) return S(-1).Passed(com_.e[1]);
    return std::max(S(1).Passed(com_.e[0]), S(-1).Passed(com_.e[1]));
  }
  double BackboneForce(double d) const override { return d >= 0 ? S(1).F(d) : -S(-1).F(-d); }
  double AllowedForce(int side) const override {
    if (com_.failed) return 0.0;
    const double reach = std::max({com_.e[Ix(side)], side * com_.d, S(side).Dy()});
    return S(side).F(reach);
  }
  double Dissipated() const override { return com_.W - Recoverable(com_); }
  // Past a drop where the state (on the committed deformation's side, either
  // at zero) counts the point a side's first drop starts at.
  int PastDrop() const override {
    if (com_.failed) return 2;
    const FrHingeState st = State();
    for (int side : {1, -1}) {
      if (side * com_.d < 0) continue;
      const Side& c = S(side);
      for (size_t i = 1; i + 1 < c.p.size(); ++i)
        if (c.p[i + 1].f < c.p[i].f) {
          if (st >= (FrHingeState)i) return 1;
          break;
        }
    }
    return 0;
  }

  void SetStrengthScale(double s) override {
    if (!(s > 1e-6)) s = 1e-6;   // also NaN
    s = std::min(s, sMax_);
    if (s == scale_) return;
    const double dissipated = Dissipated();
    const double ratio = s / scale_;
    scale_ = s;
    cur_[0] = ScaledSide(orig_[0], s);
    cur_[1] = ScaledSide(orig_[1], s);
    Rescaled(ratio);
    if (!com_.failed)
      for (int side : {1, -1})
        if (S(side).fails && com_.e[Ix(side)] > S(side).End()) Fail(com_, side);
    com_.W = dissipated + Recoverable(com_);
    tri_ = com_;
  }

 protected:
  struct Point {
    double d = 0, F = 0;
    double W = 0;              // work ∫F dd
    double tan = 0;
    double e[2] = {0, 0};      // largest deformation reached on each side (magnitude)
    bool failed = false;
    int failedSide = 1;
  };

  const Side& S(int side) const { return cur_[Ix(side)]; }
  double K(double F, int dir) const { return (F > 0 || (F == 0 && dir > 0)) ? S(1).K0() : S(-1).K0(); }
  // The deformation past which a move in direction dir fails (infinite for none).
  virtual double FailAt(int dir) const {
    const Side& c = S(dir);
    return c.fails ? dir * c.End() : dir * kInf;
  }
  static void Reach(Point& st) {
    if (st.d > 0) st.e[0] = std::max(st.e[0], st.d);
    if (st.d < 0) st.e[1] = std::max(st.e[1], -st.d);
  }
  static void Fail(Point& st, int side) {
    st.failed = true;
    st.failedSide = side;
    st.F = 0;
    st.tan = 0;
  }
  void Start(double d) {   // the trial at d from the committed point
    tri_ = com_;
    if (!std::isfinite(d)) {
      tri_.d = d;
      tri_.F = tri_.tan = std::numeric_limits<double>::quiet_NaN();
      return;
    }
    if (d == com_.d) return;
    if (tri_.failed) {
      tri_.d = d;
      Reach(tri_);
      return;
    }
    Walk(tri_, d);
    if (tri_.d != d) tri_.F = tri_.tan = std::numeric_limits<double>::quiet_NaN();
    Reach(tri_);
  }
  // Moves st to d (!= st.d) in one direction; the pieces are bounded so that
  // a walk that does not get there (never seen) leaves a force that is not a
  // number, which the element's local iteration refuses.
  virtual void Walk(Point& st, double d) = 0;
  virtual double Recoverable(const Point& st) const = 0;
  virtual void Rescaled(double ratio) = 0;

  Side orig_[2], cur_[2];
  double scale_ = 1.0, sMax_ = 1.0;
  Point com_, tri_;
};

// ---------------------------------------------------------------------------
// kElasticUnload and kKinematic: an elastic line between two bounds.
class BoundedRule : public RuleBase {
 public:
  BoundedRule(const Side& pos, const Side& neg) : RuleBase(pos, neg) {
    com_.tan = S(1).K0();
    tri_ = com_;
  }
  void SetTrial(double d) override { Start(d); }

 protected:
  virtual void Build() = 0;   // the bounds for the committed state and scale

  double Recoverable(const Point& st) const override {
    return st.F == 0 ? 0.0 : st.F * st.F / (2.0 * K(st.F, 1));
  }
  void Rescaled(double) override {
    Build();
    if (!com_.failed) com_.F = std::clamp(com_.F, lo_.At(com_.d), std::max(lo_.At(com_.d), up_.At(com_.d)));
  }
  double Tol() const { return 1e-9 * std::max(S(1).Fy(), S(-1).Fy()); }

  void Walk(Point& st, double dt) override {
    const int dir = dt > st.d ? 1 : -1;
    const double failAt = FailAt(dir);
    const double tol = Tol();
    for (int it = 0; it < kMaxPieces && st.d != dt; ++it) {
      if (dir * (st.d - failAt) >= 0) {
        Fail(st, dir);
        st.d = dt;
        return;
      }
      const double U = up_.At(st.d), L = lo_.At(st.d);
      const double su = up_.Slope(st.d, dir), sl = lo_.Slope(st.d, dir);
      const bool onU = st.F >= U - tol, onL = st.F <= L + tol;
      double k = K(st.F, dir);
      int follow = 0;   // 1 along the upper bound, -1 along the lower
      if (dir > 0) {
        if (onU && su <= k) k = su, follow = 1;
        if (onL && sl >= k) k = sl, follow = -1;
      } else {
        if (onU && su >= k) k = su, follow = 1;
        if (onL && sl <= k) k = sl, follow = -1;
      }
      // The nearest event ahead: the end, a knot, the failure point, meeting
      // a bound, zero force.
      double x1 = dt;
      int ev = 0;   // 1 meets the upper bound, -1 the lower, 2 zero force
      auto event = [&](double x, int e) {
        if (dir * (x - st.d) > 0 && dir * (x - x1) < 0) x1 = x, ev = e;
      };
      event(up_.Next(st.d, dir), 0);
      event(lo_.Next(st.d, dir), 0);
      event(failAt, 0);
      if (follow != 1 && !onU && (k - su) * dir > 0) event(st.d + (U - st.F) / (k - su), 1);
      if (follow != -1 && !onL && (sl - k) * dir > 0) event(st.d + (L - st.F) / (k - sl), -1);
      if (follow == 0 && st.F != 0 && k * dir * st.F < 0) event(st.d - st.F / k, 2);
      double F1 = st.F + k * (x1 - st.d);
      if (ev == 1 || follow == 1) F1 = up_.At(x1);
      if (ev == -1 || follow == -1) F1 = lo_.At(x1);
      if (ev == 2) F1 = 0;
      st.W += 0.5 * (st.F + F1) * (x1 - st.d);
      st.d = x1;
      st.F = F1;
      st.tan = k;
    }
  }

  Pl up_, lo_;
};

class ElasticUnloadRule final : public BoundedRule {
 public:
  ElasticUnloadRule(const Side& pos, const Side& neg)
      : BoundedRule(pos, neg), drops_{Drops(pos), Drops(neg)} {
    Build();
  }
  std::unique_ptr<FrHingeRule> Clone() const override { return std::make_unique<ElasticUnloadRule>(*this); }
  void Commit() override {
    bool grown = tri_.e[0] != com_.e[0] || tri_.e[1] != com_.e[1];
    com_ = tri_;
    if (grown) Build();
  }
  // A drop taken puts the hinge past it (at D for FEMA's), though its
  // excursion may stop short of where the widened backbone's drop ends.
  FrHingeState State() const override {
    FrHingeState st = RuleBase::State();
    const int side = com_.d < 0 ? -1 : 1;
    const size_t k = back_[Ix(side)].size();
    const std::vector<size_t>& drops = drops_[Ix(side)];
    if (!com_.failed && k > 0 && k <= drops.size()) st = std::max(st, (FrHingeState)drops[k - 1] + 1);
    return st;
  }
  void SetDropEvents(bool on) override {
    if (on == events_) return;
    events_ = on;
    Build();
  }
  double DropShare() const override {
    if (!events_ || com_.failed) return 1.0;
    double share = 1.0;
    for (int side : {1, -1}) {
      double ds = 0, over = 0;
      if (!NextDrop(side, ds, &over) || !(tri_.e[Ix(side)] > ds + over)) continue;
      // Aim a little short of the start: the step lands within the window.
      const double aim = ds - 0.5 * kDropTol * S(side).Dy();
      const double from = side * com_.d, to = side * tri_.d;
      share = std::min(share, to > from ? std::clamp((aim - from) / (to - from), 0.0, 1.0) : 0.0);
    }
    return share;
  }
  void BeginStep() override {
    if (!events_) return;
    bool changed = false;
    for (int side : {1, -1}) {
      double ds = 0;
      while (!com_.failed && NextDrop(side, ds) && com_.e[Ix(side)] >= ds - kDropTol * S(side).Dy()) {
        std::vector<double>& back = back_[Ix(side)];
        if (back.size() == drops_[Ix(side)].size()) {
          Drop(0.0);   // the failure past the last point
          Fail(com_, side);
        } else {
          back.push_back(std::max(0.0, ds - com_.e[Ix(side)]));
        }
        changed = true;
      }
    }
    if (!changed) return;
    if (!com_.failed) {
      Build();
      Drop(std::clamp(com_.F, lo_.At(com_.d), std::max(lo_.At(com_.d), up_.At(com_.d))));
    }
    tri_ = com_;
  }

 protected:
  // How near a drop's start a committed excursion takes it, as a share of
  // the side's yield deformation; past the start a trial may stay held while
  // the backbone there lies within 0.5 % of the yield force below the held
  // force (past the failure point, not at all).
  static constexpr double kDropTol = 5e-4;
  static constexpr double kDropForceTol = 5e-3;

  // The committed force falls to F as the spring's plastic deformation
  // d - F/k0 stays: the curve deformation goes back with it, as unloading
  // at k0 would take it (a drop at the same curve deformation would turn
  // the spring's elastic share into a jump of plastic deformation).
  void Drop(double F) {
    com_.d += (F - com_.F) / K(com_.F, 1);
    com_.F = F;
  }

  // Where a side's drops start: the points before each falling piece (a
  // strength scale keeps them, scaling every force alike).
  static std::vector<size_t> Drops(const Side& c) {
    std::vector<size_t> r;
    for (size_t i = 1; i + 1 < c.p.size(); ++i)
      if (c.p[i + 1].f < c.p[i].f) r.push_back(i);
    return r;
  }
  // The start (a magnitude) of the next drop of a side not yet taken, the
  // failure past the last point counting as the last drop; false for none.
  // over: how far past the start a trial may go held.
  bool NextDrop(int side, double& ds, double* over = nullptr) const {
    const Side& c = S(side);
    const std::vector<size_t>& drops = drops_[Ix(side)];
    const size_t k = back_[Ix(side)].size();
    if (k < drops.size()) {
      const size_t i = drops[k];
      ds = c.p[i].d;
      if (over) {
        const double fall = (c.p[i].f - c.p[i + 1].f) / (c.p[i + 1].d - c.p[i].d);
        *over = std::min(kDropTol * c.Dy(), kDropForceTol * c.Fy() / fall);
      }
      return true;
    }
    if (k == drops.size() && c.fails) {
      ds = c.End();
      if (over) *over = 0.0;
      return true;
    }
    return false;
  }
  // The side a trial walks: the drops taken are vertical where they were
  // taken, at the next one the force is held at its start's.
  Side Walked(int side) const {
    const Side& c = S(side);
    if (!events_) return c;
    const std::vector<size_t>& drops = drops_[Ix(side)];
    const std::vector<double>& back = back_[Ix(side)];
    Side r = c;
    for (size_t j = 0; j < back.size() && j < drops.size(); ++j) {
      const size_t i = drops[j];
      r.p[i] = {c.p[i].d - back[j], c.p[i + 1].f};
    }
    if (back.size() < drops.size()) {
      r.p.resize(drops[back.size()] + 1);
      r.after = 0;
      r.fails = false;
    } else if (c.fails) {
      r.after = 0;
      r.fails = false;
    }
    return r;
  }
  double FailAt(int dir) const override { return events_ ? dir * kInf : BoundedRule::FailAt(dir); }
  void Build() override {
    up_ = Bound(Walked(1), com_.e[0], 1);
    lo_ = Bound(Walked(-1), com_.e[1], -1);
  }

  bool events_ = false;
  std::vector<size_t> drops_[2];   // per side, Drops()
  std::vector<double> back_[2];   // per side, each drop taken: how far before its start
  // The backbone of a side from its largest excursion e on, its force at e before.
  static Pl Bound(const Side& c, double e, int sign) {
    e = std::max(e, c.Dcr());
    Pl r;
    if (sign > 0) {
      r.Add(e, c.F(e));
      for (size_t i = 1; i < c.p.size(); ++i)
        if (c.p[i].d > e) r.Add(c.p[i].d, c.p[i].f);
      r.sL = 0;
      r.sR = c.After();
    } else {
      for (size_t i = c.p.size(); i-- > 1;)
        if (c.p[i].d > e) r.Add(-c.p[i].d, -c.p[i].f);
      r.Add(-e, -c.F(e));
      r.sL = c.After();
      r.sR = 0;
    }
    return r;
  }
};

class KinematicRule final : public BoundedRule {
 public:
  KinematicRule(const Side& pos, const Side& neg) : BoundedRule(pos, neg) { Build(); }
  std::unique_ptr<FrHingeRule> Clone() const override { return std::make_unique<KinematicRule>(*this); }

 protected:
  void Build() override {
    const Side& P = S(1);
    const Side& N = S(-1);
    const double khP = std::max(0.0, P.PostYieldSlope()), khN = std::max(0.0, N.PostYieldSlope());
    const double u0 = P.Fy() - khP * P.Dy(), l0 = -(N.Fy() - khN * N.Dy());
    // The kinematic lines: both rise at kh+ for d >= 0, at kh- for d <= 0.
    Pl ukin, lkin;
    ukin.Add(0, u0);
    ukin.sL = khN;
    ukin.sR = khP;
    lkin.Add(0, l0);
    lkin.sL = khN;
    lkin.sR = khP;
    // Past a side's yield point its backbone caps its own line.
    Pl capP = PlJoin(ukin, P.AsPl(1, (size_t)P.iy), P.Dy());
    Pl capN = PlJoin(N.AsPl(-1, (size_t)N.iy), lkin, -N.Dy());
    Pl up1 = PlEnvelope(ukin, capP, true);
    Pl lo1 = PlEnvelope(lkin, capN, false);
    // Where a capped bound would pass the other, they meet on the backbone.
    up_ = PlJoin(PlEnvelope(up1, lo1, false), up1, 0.0);
    lo_ = PlJoin(lo1, PlEnvelope(lo1, up1, true), 0.0);
  }
};

// ---------------------------------------------------------------------------
class TakedaRule final : public RuleBase {
 public:
  TakedaRule(const Side& pos, const Side& neg) : RuleBase(pos, neg) {
    com_.tan = S(1).K0();
    mem_ = Mem();
    tmem_ = mem_;
    tri_ = com_;
  }
  std::unique_ptr<FrHingeRule> Clone() const override { return std::make_unique<TakedaRule>(*this); }
  void SetTrial(double d) override {
    tmem_ = mem_;
    Start(d);
  }
  void Commit() override {
    com_ = tri_;
    mem_ = tmem_;
  }
  void Revert() override {
    tri_ = com_;
    tmem_ = mem_;
  }

 private:
  enum Branch { kBackbone, kUnload, kReload };
  struct Mem {
    double dmax[2] = {0, 0};              // largest deformation reached on the backbone
    bool hasTurn[2] = {false, false};     // the last turning point of each side
    double turnD[2] = {0, 0}, turnF[2] = {0, 0};
    Branch br = kReload;
    int side = 1;                         // the branch's side (reload: its direction)
    double ku = 0;                        // the unloading line's stiffness (through turn[side])
    bool onUnload = false;                // reloading back along that unloading line
    int leg = 0;                          // reload: 0 the turning point, 1 the target, 2 k0 to the backbone
  };

  bool AnyYielded(const Mem& m) const { return m.dmax[0] > S(1).Dy() || m.dmax[1] > S(-1).Dy(); }

  // The unloading stiffness at a point (d, F) of force on side s.
  double Ku(const Mem& m, int s, double d, double F) const {
    const Side& c = S(s);
    if (AnyYielded(m)) {
      double x = std::max(m.dmax[Ix(s)], c.Dy());
      return std::min(c.K0(), c.Ky() * std::pow(c.Dy() / x, 0.4));
    }
    double k = d != 0 ? F / d : 0.0;   // towards the origin
    if (k > 0 && k <= c.K0() * (1.0 + 1e-9)) return std::min(k, c.K0());
    return std::min(c.K0(), c.Ky());
  }

  // The point reloading towards side s heads for (signed).
  void Target(const Mem& m, int s, double& d, double& F) const {
    const Side& c = S(s);
    const double dm = m.dmax[Ix(s)];
    double x;
    if (dm > c.Dy())
      x = dm;
    else if (AnyYielded(m))
      x = dm > c.Dcr() ? c.Dy() : c.Dcr();
    else
      x = std::max(dm, c.Dcr());
    d = s * x;
    F = s * c.F(x);
  }

  double Recoverable(const Point& st) const override {   // of the committed point
    if (st.F == 0 || st.failed) return 0.0;
    const Mem& m = mem_;
    const bool onLine = m.br == kUnload || (m.br == kReload && m.onUnload);
    const double k = onLine ? m.ku : Ku(m, st.F > 0 ? 1 : -1, st.d, st.F);
    return st.F * st.F / (2.0 * k);
  }

  void Rescaled(double ratio) override {
    Mem& m = mem_;
    for (int i = 0; i < 2; ++i) m.turnF[i] *= ratio;
    m.ku *= ratio;
    if (m.br == kUnload || (m.br == kReload && m.onUnload)) m.ku = std::min(m.ku, S(m.side).K0());
    if (m.br == kBackbone)
      com_.F = m.side * S(m.side).F(m.side * com_.d);
    else
      com_.F *= ratio;
    // A point off the backbone that the smaller curve no longer holds (the
    // yield point scales in deformation as well as force) returns to the
    // backbone at its deformation, and goes on from there.
    const int side = com_.d >= 0 ? 1 : -1;
    const double bound = S(side).F(side * com_.d);
    if (com_.F * side > bound) {
      com_.F = side * bound;
      m.br = kBackbone;
      m.side = side;
    }
    tmem_ = m;
  }

  void Walk(Point& st, double dt) override;

  Mem mem_, tmem_;
};

void TakedaRule::Walk(Point& st, double dt) {
  Mem& m = tmem_;
  const int dir = dt > st.d ? 1 : -1;
  const double failAt = FailAt(dir);
  const double tolF = 1e-9 * std::max(S(1).Fy(), S(-1).Fy());
  const double tolD = 1e-12 * std::max(S(1).Dy(), S(-1).Dy());
  auto turn = [&](int s) {   // a turning point on side s: unload from it
    m.hasTurn[Ix(s)] = true;
    m.turnD[Ix(s)] = st.d;
    m.turnF[Ix(s)] = st.F;
    m.ku = Ku(m, s, st.d, st.F);
    m.br = kUnload;
    m.side = s;
  };
  auto reloadFromZero = [&](int s) {
    m.br = kReload;
    m.side = s;
    m.leg = 0;
    m.onUnload = false;
  };
  // Moves to x1 (ahead, no further than dt) with the force F1 on a piece of slope k.
  auto go = [&](double x1, double F1, double k) {
    st.W += 0.5 * (st.F + F1) * (x1 - st.d);
    st.d = x1;
    st.F = F1;
    st.tan = k;
  };
  // x, or the end of the trial (or the failure point) if nearer: true for x.
  auto upTo = [&](double& x) {
    double stop = dir * (failAt - dt) < 0 ? failAt : dt;
    if (dir * (x - stop) <= 0) return true;
    x = stop;
    return false;
  };
  for (int it = 0; it < kMaxPieces && st.d != dt; ++it) {
    if (dir * (st.d - failAt) >= 0) {
      Fail(st, dir);
      st.d = dt;
      return;
    }
    const int s = m.side;
    if (m.br == kBackbone) {
      if (dir != s) {
        if (std::fabs(st.F) <= tolF)
          reloadFromZero(-s);
        else
          turn(s);
        continue;
      }
      const Side& c = S(s);
      const double x = s * st.d, k = c.SlopeOut(x);
      double x1 = s * c.NextOut(x);
      upTo(x1);
      go(x1, s * c.F(s * x1), k);
      if (s * st.d > m.dmax[Ix(s)]) {
        m.dmax[Ix(s)] = s * st.d;
        m.hasTurn[0] = m.hasTurn[1] = false;
      }
    } else if (m.br == kUnload) {
      if (dir == s) {   // back along the unloading line
        m.br = kReload;
        m.leg = 0;
        m.onUnload = true;
        continue;
      }
      const double k = m.ku;
      double x1 = m.turnD[Ix(s)] - m.turnF[Ix(s)] / k;   // zero force
      if (dir * (x1 - st.d) <= tolD) {
        st.F = 0;
        reloadFromZero(-s);
        continue;
      }
      if (upTo(x1)) {
        go(x1, 0.0, k);
        reloadFromZero(-s);
      } else {
        go(x1, st.F + k * (x1 - st.d), k);
      }
    } else {   // kReload
      if (dir != s) {
        if (std::fabs(st.F) <= tolF)
          reloadFromZero(-s);
        else if (m.onUnload)
          m.br = kUnload;   // the same unloading line again
        else
          turn(s);
        continue;
      }
      if (m.leg == 0 && !m.hasTurn[Ix(s)]) m.leg = 1;
      if (m.leg <= 1) {
        double wd, wF;
        if (m.leg == 0) {
          wd = m.turnD[Ix(s)];
          wF = m.turnF[Ix(s)];
        } else {
          Target(m, s, wd, wF);
        }
        const double dd = wd - st.d;
        const double k = s * dd > tolD ? (wF - st.F) / dd : kInf;
        if (k > S(s).K0() * (1.0 + 1e-9)) {   // behind, or steeper than k0: skipped
          ++m.leg;
          m.onUnload = false;
          continue;
        }
        double x1 = wd;
        if (!upTo(x1)) {
          go(x1, st.F + k * (x1 - st.d), k);
          continue;
        }
        go(wd, wF, k);
        if (m.leg == 0) {   // the loop closes
          m.hasTurn[0] = m.hasTurn[1] = false;
          m.leg = 1;
          m.onUnload = false;
        } else {
          m.br = kBackbone;
        }
      } else {   // rises at k0 until the backbone
        const Side& c = S(s);
        const double x = s * st.d, mag = s * st.F, B = c.F(x);
        if (mag >= B - tolF) {
          st.F = s * B;
          m.br = kBackbone;
          continue;
        }
        const double k0 = c.K0(), sb = c.SlopeOut(x);
        double x1 = s * c.NextOut(x);
        bool meets = false;
        if (k0 > sb) {
          double xm = st.d + s * (B - mag) / (k0 - sb);
          if (dir * (xm - x1) <= 0) x1 = xm, meets = true;
        }
        meets = upTo(x1) && meets;
        go(x1, meets ? s * c.F(s * x1) : st.F + k0 * (x1 - st.d), k0);
        if (meets) m.br = kBackbone;
      }
    }
  }
}

}  // namespace

std::unique_ptr<FrHingeRule> FrMakeHingeRule(const FrBackbone& pos, const FrBackbone& neg, FrHysteresis h,
                                             std::string& why) {
  why.clear();
  Side p, n;
  if (!MakeSide(pos, "positive", p, why) || !MakeSide(neg, "negative", n, why)) return nullptr;
  switch (h) {
    case FrHysteresis::kElasticUnload:
      return std::make_unique<ElasticUnloadRule>(p, n);
    case FrHysteresis::kKinematic:
      for (const Side* c : {&p, &n})
        if (c->PostYieldSlope() > c->Ky() * (1.0 + 1e-9)) {
          why = std::string("the ") + (c == &p ? "positive" : "negative") +
                " side rises after yield (" + Num(c->PostYieldSlope()) + ") faster than its secant to yield (" +
                Num(c->Ky()) + "): no kinematic rule";
          return nullptr;
        }
      return std::make_unique<KinematicRule>(p, n);
    case FrHysteresis::kTakeda:
      return std::make_unique<TakedaRule>(p, n);
  }
  why = "unknown hysteresis rule";
  return nullptr;
}

double FrPmmMoment(double Mp, double N, double Ny) {
  if (!(std::fabs(N) < Ny)) return 0.0;
  double r = N / Ny;
  return Mp * (1.0 - r * r);
}
