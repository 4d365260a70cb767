// Histories of single-degree oscillators: elastic under a harmonic ground
// motion against the closed form, elastic-perfectly-plastic against an
// independent integration at a tenth of the step, the energy balance, and
// halved steps.
#include <gtest/gtest.h>

#include "FrAnalysisFixtures.h"

using namespace frtest;

namespace {

// m u'' + c u' + k u = -m A sin(W t), at rest at t = 0 (Chopra, 3.2).
double ClosedForm(double m, double k, double zeta, double A, double W, double t) {
  const double w = std::sqrt(k / m), wd = w * std::sqrt(1 - zeta * zeta), beta = W / w;
  const double p0 = -m * A, den = (1 - beta * beta) * (1 - beta * beta) + (2 * zeta * beta) * (2 * zeta * beta);
  const double Cs = p0 / k * (1 - beta * beta) / den, Dc = p0 / k * (-2 * zeta * beta) / den;
  const double Ac = -Dc, Bc = (zeta * w * Ac - W * Cs) / wd;
  return std::exp(-zeta * w * t) * (Ac * std::cos(wd * t) + Bc * std::sin(wd * t)) + Cs * std::sin(W * t) +
         Dc * std::cos(W * t);
}

double PeakOf(const FrResults& r, int node) {
  double p = 0;
  for (size_t i = 0; i < r.steps.size(); ++i) p = std::max(p, std::abs(r.Displacement((int)i, node)[0]));
  return p;
}

TEST(FrHistory, ElasticOscillatorUnderHarmonicGroundMotion) {
  const double m = 1.5, T = 0.8, k = m * std::pow(2 * kPi / T, 2), zeta = 0.05, A = 2.0, Tg = 1.1;
  for (double z : {0.0, zeta}) {
    auto o = MakeOscillator(m, k);
    FrHistorySetup h;
    h.record = Harmonic(A, Tg, 6.0, T / 200);
    h.dZeta = z;
    h.dT1 = h.dT2 = T;   // c = 2 zeta w m on a single degree of freedom
    FrAnalysis an(o->s);
    FrResults res;
    std::string err;
    ASSERT_TRUE(an.History(h, res, err)) << err;
    ASSERT_EQ(res.steps.size(), h.record.t.size());
    double peak = 0;
    for (int i = 0; i <= 60000; ++i) peak = std::max(peak, std::abs(ClosedForm(m, k, z, A, 2 * kPi / Tg, i * 1e-4)));
    EXPECT_NEAR(PeakOf(res, o->mass) / peak, 1, 0.005) << "zeta " << z;
    // The absolute acceleration is the spring's and damper's force over the mass.
    const int last = (int)res.steps.size() - 1;
    const double c = 2 * z * (2 * kPi / T) * m;
    const double aa = res.AbsoluteAcceleration(last, o->mass)[0];
    EXPECT_NEAR(aa, -(k * res.Displacement(last, o->mass)[0] + c * res.Velocity(last, o->mass)[0]) / m, 1e-6 * k);
    EXPECT_NEAR(aa, res.Acceleration(last, o->mass)[0] + res.steps[last].dGround, 1e-12);
  }
}

// From the gravity state: a static force F0 along X in the gravity
// pattern; the motion is the closed form's about the static offset F0 / k,
// and the balance counts the internal work less the static load's.
TEST(FrHistory, FromTheGravityState) {
  const double m = 1.5, T = 0.8, k = m * std::pow(2 * kPi / T, 2), A = 2.0, Tg = 1.1, F0 = 40;
  auto o = MakeOscillator(m, k);
  const int g = Pattern(o->s, "D+0.5L");
  NodalLoad(o->s, g, o->mass, 0, F0);
  FrAnalysis an(o->s);
  FrResults grav, res;
  std::string err;
  ASSERT_TRUE(an.Gravity(g, 2, grav, err)) << err;
  FrHistorySetup h;
  h.record = Harmonic(A, Tg, 4.0, T / 200);
  h.dZeta = 0;
  ASSERT_TRUE(an.History(h, res, err)) << err;
  double worst = 0, peak = 0;
  for (size_t i = 0; i < res.steps.size(); ++i) {
    const double want = ClosedForm(m, k, 0, A, 2 * kPi / Tg, res.steps[i].dTime);
    worst = std::max(worst, std::abs(res.Displacement((int)i, o->mass)[0] - F0 / k - want));
    peak = std::max(peak, std::abs(want));
    EXPECT_NEAR(res.steps[i].reactions[0].global[0] + res.steps[i].reactions[1].global[0],
                -F0 + m * res.AbsoluteAcceleration((int)i, o->mass)[0], 1e-6 * F0);
  }
  EXPECT_LT(worst, 0.01 * peak);
  const FrEnergy& e = res.energy;
  EXPECT_NEAR(e.dBalance, 0, 1e-9 * e.dInput);
  // Undamped and elastic: what went in is kinetic and strain energy now.
  const double u = res.Displacement((int)res.steps.size() - 1, o->mass)[0] - F0 / k;
  EXPECT_NEAR(e.dStrain, 0.5 * k * u * u, 1e-3 * e.dInput);
  EXPECT_EQ(e.dHinge, 0);
  EXPECT_EQ(e.dDamping, 0);
}

// The same elastic-perfectly-plastic oscillator by central differences at
// a tenth of the step (an explicit scheme, its own return mapping).
struct Reference {
  double peak = 0, last = 0, dissipated = 0, damping = 0;
};

Reference CentralDifference(double m, double k, double c, double fy, const FrGroundRecord& g, int sub) {
  Reference r;
  const double dt = (g.t[1] - g.t[0]) / sub;
  double u = 0, up = 0, uPrev = 0, f = 0;
  // u_{-1} from the start at rest with a(0) = -a_g(0) - 0.
  const double a0 = -g.a[0];
  uPrev = 0.5 * dt * dt * a0;
  const size_t n = (g.t.size() - 1) * sub;
  for (size_t i = 0; i < n; ++i) {
    const double t = i * dt;
    const size_t j = std::min(g.t.size() - 2, (size_t)(t / (g.t[1] - g.t[0])));
    const double ag = g.a[j] + (g.a[j + 1] - g.a[j]) * (t - g.t[j]) / (g.t[j + 1] - g.t[j]);
    // Spring force by return mapping at u.
    double ft = k * (u - up);
    if (std::abs(ft) > fy) {
      const double dp = (std::abs(ft) - fy) / k * (ft > 0 ? 1 : -1);
      up += dp;
      r.dissipated += fy * std::abs(dp);
      ft = k * (u - up);
    }
    f = ft;
    const double p = -m * ag - f;
    const double uNext = (p + (2 * m / (dt * dt)) * u - (m / (dt * dt) - c / (2 * dt)) * uPrev) / (m / (dt * dt) + c / (2 * dt));
    const double v = (uNext - uPrev) / (2 * dt);
    r.damping += c * v * v * dt;
    uPrev = u;
    u = uNext;
    r.peak = std::max(r.peak, std::abs(u));
  }
  r.last = u;
  return r;
}

TEST(FrHistory, PlasticOscillatorAgainstAFinerIntegration) {
  const double m = 1.0, T = 0.5, k = m * std::pow(2 * kPi / T, 2), zeta = 0.02, A = 3.0, Tg = 0.7;
  const double fy = 0.5 * m * A * 2.5;   // well below the elastic peak force
  Bilinear rule(k, fy);
  auto o = MakeOscillator(m, k, &rule);
  FrHistorySetup h;
  h.record = Harmonic(A, Tg, 4.0, 0.005);
  for (size_t i = 0; i < h.record.t.size(); ++i)   // the shaking stops after 2.5 s
    if (h.record.t[i] > 2.5) h.record.a[i] = 0;
  h.dZeta = zeta;
  h.dT1 = h.dT2 = T;
  FrAnalysis an(o->s);
  FrResults res;
  std::string err;
  ASSERT_TRUE(an.History(h, res, err)) << err;
  const Reference ref = CentralDifference(m, k, 2 * zeta * (2 * kPi / T) * m, fy, h.record, 10);
  const double peak = PeakOf(res, o->mass), last = res.Displacement((int)res.steps.size() - 1, o->mass)[0];
  EXPECT_GT(peak, 2 * fy / k);   // it did yield, far
  EXPECT_NEAR(peak / ref.peak, 1, 0.01);
  EXPECT_NEAR(last, ref.last, 0.01 * ref.peak);   // the permanent set
  EXPECT_GT(std::abs(ref.last), 0.3 * ref.peak);

  // The energy balance at the end: input = kinetic + damping + hinge + strain.
  const FrEnergy& e = res.energy;
  ASSERT_TRUE(e.bValid);
  EXPECT_GT(e.dInput, 0);
  EXPECT_NEAR((e.dKinetic + e.dDamping + e.dHinge + e.dStrain) / e.dInput, 1, 0.01);
  // Each part on its own: the hinge's against the reference's plastic
  // work, the damping's against its integral, the strain energy against
  // the spring's force at the end.
  EXPECT_NEAR(e.dHinge / ref.dissipated, 1, 0.02);
  EXPECT_NEAR(e.dDamping / ref.damping, 1, 0.02);
  const double F = o->spring->Force();
  EXPECT_NEAR(e.dStrain, F * F / (2 * k), 0.005 * e.dInput);
  EXPECT_GT(e.dHinge, 0.5 * e.dInput);
}

TEST(FrHistory, HalvedStepsAndTheFloor) {
  const double m = 1.0, T = 0.8, k = m * std::pow(2 * kPi / T, 2), A = 2.0, Tg = 1.1;
  FrHistorySetup h;
  h.record = Harmonic(A, Tg, 3.0, T / 100);
  h.dZeta = 0;
  // A spring that takes at most a small move a trial: the steps where the
  // oscillator moves fast are halved, and still follow the closed form.
  double peak = 0;
  for (int i = 0; i <= 30000; ++i) peak = std::max(peak, std::abs(ClosedForm(m, k, 0, A, 2 * kPi / Tg, i * 1e-4)));
  {
    auto o = MakeOscillator(m, k);
    o->s.elements.clear();
    o->s.elements.push_back(std::make_unique<Fussy>(o->ground, o->mass, k, 0.15 * peak * 2 * kPi / 100, 1e9));
    FrAnalysis an(o->s);
    FrResults res;
    std::string err;
    ASSERT_TRUE(an.History(h, res, err)) << err;
    ASSERT_FALSE(res.notes.empty());
    EXPECT_NE(res.notes[0].find("history: step "), std::string::npos);
    EXPECT_NE(res.notes[0].find(" halved "), std::string::npos);
    int cuts = 0;
    for (const FrStepResult& st : res.steps) cuts += st.nCuts;
    EXPECT_GT(cuts, 10);
    EXPECT_EQ(res.steps.size(), h.record.t.size());   // every record step kept
    EXPECT_NEAR(PeakOf(res, o->mass) / peak, 1, 0.005);
  }
  {
    // One that gives up past a deformation: the step is named.
    auto o = MakeOscillator(m, k);
    o->s.elements.clear();
    o->s.elements.push_back(std::make_unique<Fussy>(o->ground, o->mass, k, 1e9, 0.5 * peak));
    FrAnalysis an(o->s);
    FrResults res;
    std::string err;
    ASSERT_FALSE(an.History(h, res, err));
    EXPECT_EQ(err.rfind("history: step ", 0), 0u) << err;
    EXPECT_NE(err.find("does not converge when halved 10 times"), std::string::npos) << err;
    EXPECT_NE(err.find("element 0 (fussy 77) finds no state"), std::string::npos) << err;
    EXPECT_GT(res.steps.size(), 2u);   // what was done stays
    // It gave way: it ends at its last converged step, named.
    ASSERT_TRUE(res.stop);
    EXPECT_EQ(res.stop->nStep, (int)res.steps.size() - 1);
    EXPECT_EQ(res.stop->strPlace, "fussy 77");
    EXPECT_EQ(res.stop->strReason, err);
    EXPECT_TRUE(res.stop->hinges.empty());
  }
}

}  // namespace
