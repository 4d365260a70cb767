// The history's damping on a yielding structure: a cantilever column with
// an elastic-perfectly-plastic hinge at its foot and a mass at its top,
// under the sample's ground record at the histories' scale, against the
// same oscillator integrated here by the same Newmark scheme with its
// damping as a dashpot on its sway (c = a0 m + a1 k, k the column's
// lateral stiffness) and its spring elastic-perfectly-plastic at the
// hinge's moment over the height. Elastic, the two are one; yielding, the
// damping, the input and the peak drift stay the dashpot's, the energy
// balance closes, and the strain energy is what the column stores.
#include <gtest/gtest.h>

#include "CcxDeck.h"
#include "CcxDeckNl.h"
#include "FrAnalysisFixtures.h"
#include "FrBeam.h"

using namespace frtest;

namespace {

struct Column {
  double L = 3.5, E = 3.0e7, I = 0.0108;   // m, kN/m^2, m^4 (a 0.6 m square)
  double k() const { return 3 * E * I / (L * L * L); }
  double T = 0.5;                          // s, the elastic period
  double m() const { return k() * std::pow(T / (2 * kPi), 2); }
};

FrGroundRecord SampleRecord() {
  FrGroundRecord g;
  for (int i = 0; i <= CcxGroundMotion::Count(); ++i) {
    g.t.push_back(i * CcxGroundMotion::kStep);
    g.a.push_back(CcxGroundMotion::At(i));
  }
  return g;
}

FrHistorySetup ColumnHistory(const Column& c) {
  FrHistorySetup h;
  h.record = SampleRecord();
  h.dScale = CcxNlSettings::kHistoryScale;
  h.dZeta = CcxNlSettings::kDamping;
  h.dT1 = h.dT2 = c.T;   // a0 m = a1 k: half the damping each
  return h;
}

struct Response {
  double input = 0, damping = 0, hysteretic = 0, strain = 0, kinetic = 0, peak = 0;
};

// m u'' + c u' + F(u) = -m a_g by Newmark's average acceleration at the
// record's steps, F elastic-perfectly-plastic (k, Fy): each step's end
// solved exactly (the step's equation is piecewise linear and rising in
// u). Energies as the engine takes them (trapezoids); the hysteretic
// energy the yield force times the plastic moves, the strain energy F²/2k.
Response Dashpot(double m, double k, double c, double Fy, const FrGroundRecord& g, double scale) {
  Response r;
  double u = 0, v = 0, a = -scale * g.a[0], up = 0, F = 0, cvPrev = 0;
  for (size_t i = 1; i < g.t.size(); ++i) {
    const double h = g.t[i] - g.t[i - 1], ag = scale * g.a[i], agPrev = scale * g.a[i - 1];
    const double c1 = 2 / h, c2 = 4 / (h * h), c3 = 4 / h;
    const double kk = c2 * m + c1 * c, rest = -m * (c3 * v + a) - c * v + m * ag;
    double du = -(rest + k * (u - up)) / (kk + k), F1 = k * (u + du - up), up1 = up;
    if (std::abs(F1) > Fy) {
      F1 = F1 > 0 ? Fy : -Fy;
      du = -(rest + F1) / kk;
      up1 = u + du - F1 / k;
    }
    const double v1 = c1 * du - v, a1 = c2 * du - c3 * v - a;
    r.input += -du * m * 0.5 * (agPrev + ag);
    r.damping += du * 0.5 * (cvPrev + c * v1);
    r.hysteretic += Fy * std::abs(up1 - up);
    u += du, v = v1, a = a1, up = up1, F = F1, cvPrev = c * v1;
    r.peak = std::max(r.peak, std::abs(u));
  }
  r.strain = F * F / (2 * k);
  r.kinetic = 0.5 * m * v * v;
  return r;
}

// The column: foot fixed, top free along X and turning about Y, its
// hinge at the foot (about the member's y, ez = X) at Mp.
Response Engine(const Column& c, double Mp, std::string& err) {
  FrStructure s;
  const int foot = AddNode(s, 1, 0, 0, 0), top = AddNode(s, 2, 0, 0, c.L);
  Hold(s, foot, "111111");
  Hold(s, top, "011101");
  SetMass(s, top, 0, c.m());
  FrBeamData d;
  d.nKey = 1;
  d.ni = foot;
  d.nj = top;
  d.xi = s.nodes[foot].x;
  d.xj = s.nodes[top].x;
  d.ez = FrVec3::UnitX();
  d.ey = d.ez.cross(FrVec3::UnitZ());
  d.section.E = c.E;
  d.section.G = c.E / 2.4;
  d.section.A = 0.36;
  d.section.J = 0.018;
  d.section.Iy = d.section.Iz = c.I;
  FrBackbone b;
  b.points = {{Mp * c.L / (6 * c.E * c.I), Mp}};   // the chord rotation at Mp in double curvature
  b.dSlopeAfter = 0;
  std::unique_ptr<FrHingeRule> rule = FrMakeHingeRule(b, b, FrHysteresis::kKinematic, err);
  if (!rule) return {};
  FrHingeDef hinge;
  hinge.nEnd = 0;
  hinge.nComp = 4;
  hinge.rule = std::shared_ptr<const FrHingeRule>(std::move(rule));
  d.hinges = {hinge};
  std::unique_ptr<FrBeam> beam = FrBeam::Make(d, err);
  if (!beam) return {};
  s.elements.push_back(std::move(beam));
  FrAnalysis an(s);
  FrResults res;
  if (!an.History(ColumnHistory(c), res, err)) return {};
  Response r;
  r.input = res.energy.dInput;
  r.damping = res.energy.dDamping;
  r.hysteretic = res.energy.dHinge;
  r.strain = res.energy.dStrain;
  r.kinetic = res.energy.dKinetic;
  for (size_t i = 0; i < res.steps.size(); ++i) r.peak = std::max(r.peak, std::abs(res.Displacement((int)i, top)[0]));
  return r;
}

struct Case {
  const char* name;
  double yieldShare;   // Fy over m times the record's peak at the histories' scale
  double tol;          // against the dashpot oscillator, relative
};

class FrHistoryDamping : public ::testing::TestWithParam<Case> {};

TEST_P(FrHistoryDamping, AsTheDashpotOscillator) {
  const Column c;
  const FrHistorySetup h = ColumnHistory(c);
  const double Fy = GetParam().yieldShare * c.m() * h.dScale * CcxGroundMotion::kPeakAccel;
  const double w = 2 * kPi / c.T, a0 = h.dZeta * w, a1 = h.dZeta / w;
  const Response ref = Dashpot(c.m(), c.k(), a0 * c.m() + a1 * c.k(), Fy, h.record, h.dScale);
  std::string err;
  const Response got = Engine(c, Fy * c.L, err);
  ASSERT_TRUE(err.empty()) << err;
  const double tol = GetParam().tol;
  EXPECT_NEAR(got.damping / ref.damping, 1, tol);
  EXPECT_NEAR(got.input / ref.input, 1, tol);
  EXPECT_NEAR(got.peak / ref.peak, 1, tol);
  // The balance, each part on its own: input = kinetic + strain + damping
  // + hysteretic, the strain energy what the column holds at the end.
  EXPECT_NEAR((got.kinetic + got.strain + got.damping + got.hysteretic) / got.input, 1, 0.01);
  EXPECT_GE(got.strain, 0);
  EXPECT_NEAR(got.strain, ref.strain, tol * ref.input);
  // The hinge's work by the step's trapezoids against the yield force
  // times the plastic moves: they differ on the steps that cross yield.
  EXPECT_NEAR(got.hysteretic, ref.hysteretic, 0.01 * ref.input);
}

// Both by the same scheme on the same equation: one to rounding, yielding
// or not (on the whole of K0 the yielding column took 8.9 % more damping
// energy and swayed 4.2 % less).
const Case kCases[] = {
    {"Elastic", 100, 1e-6},
    {"Yielding", 0.3, 1e-6},
};

INSTANTIATE_TEST_SUITE_P(Column, FrHistoryDamping, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
