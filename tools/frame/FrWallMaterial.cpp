// The wall's material laws (FrWallMaterial.h): each a committed and a trial
// state of a few numbers, the trial made anew from the committed one by
// every SetTrial, so that a law is copied by value and never allocates.
#include "FrWallMaterial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

// What every law's state holds: the strain, the stress and tangent there,
// and the direction of the move that led there (-1 at rest: the initial
// tangent).
struct Point {
  double eps = 0, sig = 0, tan = 0;
  int dir = -1;
};

// The direction of a move from the committed point c to eps.
int Dir(double eps, const Point& c) { return eps > c.eps ? 1 : eps < c.eps ? -1 : c.dir; }

// The committed and trial states of a law and what reads them.
template <class Law, class State>
class LawOf : public FrWallLaw {
 public:
  std::unique_ptr<FrWallLaw> Clone() const override { return std::make_unique<Law>(static_cast<const Law&>(*this)); }
  double Stress() const override { return m_t.sig; }
  double Tangent() const override { return m_t.tan; }
  double Strain() const override { return m_t.eps; }
  void Commit() override { m_c = m_t; }
  void Revert() override { m_t = m_c; }

 protected:
  void Start(const State& s) { m_c = m_t = s; }
  // The trial begins at the committed state, moved to eps.
  State& Begin(double eps) {
    m_t = m_c;
    m_t.eps = eps;
    m_t.dir = Dir(eps, m_c);
    return m_t;
  }
  State m_c, m_t;
};

// ---------------------------------------------------------------------------
struct ConcreteState : Point {
  double epsMin = 0;   // the most compressive strain reached
  bool bCracked = false, bCrushed = false;
};

class ConcreteLaw : public LawOf<ConcreteLaw, ConcreteState> {
 public:
  explicit ConcreteLaw(const FrWallConcrete& d) : m_d(d), m_E0(2 * d.fck / d.eps0), m_epsT(d.ftk / d.E) {
    ConcreteState s;
    s.tan = m_E0;
    Start(s);
  }

  void SetTrial(double eps) override {
    ConcreteState& t = Begin(eps);
    if (eps < -m_d.epsCu) t.bCrushed = true;
    if (t.bCrushed) {
      t.sig = t.tan = 0;
      return;
    }
    t.epsMin = std::min(t.epsMin, eps);
    const double sMin = Backbone(t.epsMin);
    const double epsP = t.epsMin - sMin / m_E0;
    if (eps > epsP || (eps == epsP && t.dir > 0)) {   // the tension side
      const double e = eps - epsP;
      if (e > m_epsT) t.bCracked = true;
      if (t.bCracked) {
        t.sig = t.tan = 0;
      } else {
        t.sig = m_d.E * e;
        t.tan = e == m_epsT && t.dir > 0 ? 0 : m_d.E;   // at ftk, moving on cracks it
      }
    } else if (eps > t.epsMin) {   // unloading or reloading in compression
      t.sig = m_E0 * (eps - epsP);
      t.tan = m_E0;
    } else {   // on the backbone (a move up from eps_min is on the line above)
      t.sig = sMin;
      t.tan = BackboneSlope(eps);
    }
  }

  double InitialTangent() const override { return m_E0; }

 private:
  // The backbone at a compressive strain eps in [-eps_cu, 0], and its slope
  // toward further compression.
  double Backbone(double eps) const {
    const double r = -eps / m_d.eps0;
    return r < 1 ? -m_d.fck * (2 * r - r * r) : -m_d.fck;
  }
  double BackboneSlope(double eps) const {
    const double r = -eps / m_d.eps0;
    return r < 1 ? m_E0 * (1 - r) : 0.0;
  }

  FrWallConcrete m_d;
  double m_E0, m_epsT;
};

// ---------------------------------------------------------------------------
struct SteelState : Point {
  double u = 0;   // sigma - Esh eps, within +-fy (1 - b)
};

class SteelLaw : public LawOf<SteelLaw, SteelState> {
 public:
  explicit SteelLaw(const FrWallSteel& d) : m_Es(d.Es), m_Esh(d.b * d.Es), m_uMax(d.fy * (1 - d.b)) {
    SteelState s;
    s.tan = m_Es;
    Start(s);
  }

  void SetTrial(double eps) override {
    SteelState& t = Begin(eps);
    // A strain step past a double's range moves u by an infinity: the clamp
    // takes it to its bound all the same.
    t.u = std::clamp(m_c.u + (m_Es - m_Esh) * (eps - m_c.eps), -m_uMax, m_uMax);
    t.sig = t.u + m_Esh * eps;
    const bool bPushes = (t.u == m_uMax && t.dir > 0) || (t.u == -m_uMax && t.dir < 0);
    t.tan = bPushes ? m_Esh : m_Es;
  }

  double InitialTangent() const override { return m_Es; }

 private:
  double m_Es, m_Esh, m_uMax;
};

// ---------------------------------------------------------------------------
struct ShearState : Point {
  double gPos = 0, gNeg = 0;   // the largest excursion of each side (magnitudes)
};

class ShearLaw : public LawOf<ShearLaw, ShearState> {
 public:
  explicit ShearLaw(const FrWallShear& d)
      : m_d(d), m_G1(d.tau1 / d.gamma1), m_bSecond(d.tau2 != 0 || d.gamma2 != 0),
        m_G2(m_bSecond ? (d.tau2 - d.tau1) / (d.gamma2 - d.gamma1) : 0.0) {
    ShearState s;
    s.tan = m_G1;
    s.gPos = s.gNeg = d.gamma1;
    Start(s);
  }

  void SetTrial(double g) override {
    ShearState& t = Begin(g);
    const int side = g > 0 || (g == 0 && t.dir > 0) ? 1 : -1;
    double& gMax = side > 0 ? t.gPos : t.gNeg;
    const double a = std::fabs(g);
    if (a > gMax) gMax = a;
    const double peak = Backbone(gMax);
    if (a == gMax && t.dir == side) {   // on the backbone, moving out
      t.sig = side * peak;
      t.tan = BackboneSlope(a);
    } else {   // on the secant: a ratio of the peak, so that nothing overflows
      t.sig = side * peak * (a / gMax);
      t.tan = peak / gMax;
    }
  }

  double InitialTangent() const override { return m_G1; }

 private:
  // The backbone at a >= 0, and its slope outward.
  double Backbone(double a) const {
    if (a <= m_d.gamma1) return m_d.tau1 * (a / m_d.gamma1);
    if (!m_bSecond) return m_d.tau1;
    return a < m_d.gamma2 ? m_d.tau1 + m_G2 * (a - m_d.gamma1) : m_d.tau2;
  }
  double BackboneSlope(double a) const {
    if (a < m_d.gamma1) return m_G1;
    return m_bSecond && a < m_d.gamma2 ? m_G2 : 0.0;
  }

  FrWallShear m_d;
  double m_G1;
  bool m_bSecond;
  double m_G2;
};

// ---------------------------------------------------------------------------
std::string Num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// The reason for the first of the named values that is not a positive
// finite number, or empty.
struct Named {
  const char* name;
  double v;
};
std::string NotPositive(const char* law, std::initializer_list<Named> vs) {
  for (const Named& n : vs)
    if (!(n.v > 0 && std::isfinite(n.v)))
      return std::string(law) + ": " + n.name + " is not a positive number (" + Num(n.v) + ")";
  return {};
}

// Null with the reason.
std::unique_ptr<FrWallLaw> Refuse(std::string& why, std::string reason) {
  why = std::move(reason);
  return nullptr;
}

}  // namespace

std::unique_ptr<FrWallLaw> FrMakeConcreteLaw(const FrWallConcrete& d, std::string& why) {
  std::string w =
      NotPositive("concrete", {{"fck", d.fck}, {"eps0", d.eps0}, {"eps_cu", d.epsCu}, {"ftk", d.ftk}, {"E", d.E}});
  if (!w.empty()) return Refuse(why, w);
  if (d.epsCu < d.eps0) return Refuse(why, "concrete: eps_cu " + Num(d.epsCu) + " is less than eps0 " + Num(d.eps0));
  if (!std::isfinite(2 * d.fck / d.eps0))
    return Refuse(why, "concrete: the initial tangent 2 fck / eps0 is past a double's range");
  why.clear();
  return std::make_unique<ConcreteLaw>(d);
}

std::unique_ptr<FrWallLaw> FrMakeSteelLaw(const FrWallSteel& d, std::string& why) {
  std::string w = NotPositive("steel", {{"fy", d.fy}, {"Es", d.Es}});
  if (!w.empty()) return Refuse(why, w);
  if (!(d.b >= 0 && d.b < 1)) return Refuse(why, "steel: hardening ratio b is not in [0, 1) (" + Num(d.b) + ")");
  why.clear();
  return std::make_unique<SteelLaw>(d);
}

std::unique_ptr<FrWallLaw> FrMakeShearLaw(const FrWallShear& d, std::string& why) {
  std::string w = NotPositive("shear", {{"tau1", d.tau1}, {"gamma1", d.gamma1}});
  if (!w.empty()) return Refuse(why, w);
  const double G1 = d.tau1 / d.gamma1;
  if (!std::isfinite(G1)) return Refuse(why, "shear: the initial tangent tau1 / gamma1 is past a double's range");
  if (d.tau2 != 0 || d.gamma2 != 0) {
    w = NotPositive("shear", {{"tau2", d.tau2}, {"gamma2", d.gamma2}});
    if (!w.empty()) return Refuse(why, w);
    if (d.gamma2 <= d.gamma1)
      return Refuse(why, "shear: gamma2 " + Num(d.gamma2) + " is not past gamma1 " + Num(d.gamma1));
    if (d.tau2 < d.tau1) return Refuse(why, "shear: tau2 " + Num(d.tau2) + " is less than tau1 " + Num(d.tau1));
    const double G2 = (d.tau2 - d.tau1) / (d.gamma2 - d.gamma1);
    if (G2 > G1)
      return Refuse(why,
                    "shear: the second branch (slope " + Num(G2) + ") is steeper than the first (" + Num(G1) + ")");
  }
  why.clear();
  return std::make_unique<ShearLaw>(d);
}
