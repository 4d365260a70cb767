// The beam-column's hinges, condensed inside the element: exactly the
// elastic element on their initial branch; a cantilever's base hinge
// yielding, hardening and unloading as the series combination predicts;
// the condensed tangent against finite differences; revert; a PMM column's
// yield moment at its axial force; a FEMA curve's drop and failure.
#include <gtest/gtest.h>

#include <cmath>

#include "BeamFixtures.h"

using namespace beamtest;

namespace {

Eigen::VectorXd Displacements(double scale) {
  Eigen::VectorXd u(12);
  u << 0.3, -0.2, 0.5, 0.01, -0.02, 0.015, -0.4, 0.6, 0.2, -0.01, 0.03, -0.025;
  return scale * u;
}

}  // namespace

// On their initial branch the hinges are rigid: forces and tangent are the
// elastic element's to round-off, with rigid zones, a release, span loads
// and P-Delta, and on either side of curves whose sides differ.
TEST(FrBeamHinges, ElasticBelowYieldIsTheElasticElement) {
  FrBeamData d = Member(FrVec3(0.5, -1, 2), FrVec3(4, 1, 2.5), kZ, true);
  d.offI = FrVec3(0.3, 0.1, 0);
  d.offJ = FrVec3(-0.2, 0, -0.1);
  d.relJ[3] = true;
  FrBeamData dh = d;
  dh.hinges = {{0, 4, Bilinear(2e5, 1e9, 0.02)},         {0, 5, Asymmetric(3e4, 9e4, 1e9, 0.02)},
               {1, 4, Asymmetric(7e5, 2e5, 1e9, 0.1)},   {1, 5, Asymmetric(1e5, 4e5, 1e9, 0.1)},
               {1, 0, Bilinear(1e6, 1e9, 0.1)},         {0, 1, Bilinear(4e5, 1e9, 0.1)}};
  auto e = Build(d), h = Build(dh);
  ASSERT_TRUE(e && h);
  const std::vector<FrSpanLoad> loads = {{0.4, 3.0, FrVec3(0, 2, -5), FrVec3(1, -3, -8)}};
  for (FrBeam* b : {e.get(), h.get()}) {
    b->SetLoads(loads);
    b->SetLoadFactor(1.3);
    b->SetPDelta(true);
  }
  Eigen::VectorXd fe, fh;
  Eigen::MatrixXd Ke, Kh;
  const Eigen::VectorXd u = Displacements(1e-3);
  ASSERT_TRUE(e->Trial(u, fe, &Ke));
  ASSERT_TRUE(h->Trial(u, fh, &Kh));
  EXPECT_LT((fe - fh).norm(), 1e-10 * fe.norm());
  EXPECT_LT((Ke - Kh).norm(), 1e-10 * Ke.norm());
  h->Commit();
  std::vector<FrHingeReport> rep;
  h->Hinges(rep);
  ASSERT_EQ(rep.size(), 6u);
  // Each hinge carries its section's force: -f_span at i, +f_span at j.
  const FrBeam::Vec12& fs = h->EndForces();
  for (const FrHingeReport& r : rep) {
    const double section = (r.nEnd ? 1.0 : -1.0) * fs[6 * r.nEnd + r.nComp];
    EXPECT_NEAR(r.dForce, section, 1e-9 * (1 + std::abs(section)));
    EXPECT_EQ(r.nState, 0);
  }
  EXPECT_NEAR(h->HingeEnergy(), 0.0, 1e-12);
}

// A cantilever with a bilinear My hinge at its base, its tip pushed along
// z: the base moment rises with the elastic member's stiffness up to My,
// then along the series combination of the span and the hinge's own spring
// (1/k_s = 1/(alpha k0) - 1/k0); unloading is elastic again, the hinge's
// own deformation frozen.
TEST(FrBeamHinges, CantileverBaseHingeYieldsAndUnloads) {
  const double L = 3.0, My = 60.0, k0 = 4e4, alpha = 0.03;
  FrBeamData d = Member(kO, FrVec3(L, 0, 0), kZ, true);
  d.hinges = {{0, 4, Bilinear(k0, My, alpha)}};
  auto b = Build(d);
  ASSERT_TRUE(b);
  const FrSection s = Section(true);
  const double ke = 1.0 / (L * L * L / (3 * s.E * s.Iy) + L / (s.G * s.Asz));   // tip force / tip displacement
  const double c = 1.0 / (alpha * k0) - 1.0 / k0;                               // s per moment past yield
  const double wy = My / (L * ke);

  Frame fr(2);
  fr.elems = {b.get()};
  fr.Hold(0);
  fr.held[6 + 2] = true;   // the tip's uz, imposed
  // The tip pushed along -z turns the base section's My positive.
  double sMax = 0, wMax = 0, mMax = 0;
  for (double w : {0.5 * wy, 0.999 * wy, 1.5 * wy, 3 * wy, 6 * wy}) {
    fr.u[8] = -w;
    ASSERT_TRUE(fr.Solve()) << w;
    fr.Commit();
    std::vector<FrHingeReport> rep;
    b->Hinges(rep);
    double st[6];
    b->StationForces(0.0, st);
    const double M = w <= wy ? L * ke * w : (w + L * My * c) / (1.0 / (L * ke) + L * c);
    EXPECT_LT(std::abs(st[4] - M), 1e-9 * M) << w / wy;
    EXPECT_LT(std::abs(rep[0].dForce - M), 1e-9 * M);
    const double sh = M > My ? (M - My) * c : 0.0;
    EXPECT_LT(std::abs(rep[0].dDeformation - (M / k0 + sh)), 1e-9 * (M / k0 + sh));
    EXPECT_EQ(rep[0].nState, w <= wy ? 0 : 1);
    sMax = sh, wMax = w, mMax = M;
    if (w <= wy) {
      // No work on its series deformation d - F/k0, which is rounding's.
      EXPECT_NEAR(b->HingeEnergy(), 0.0, 1e-12 * My * wy / L);
    }
  }
  EXPECT_GT(mMax, My);
  EXPECT_GT(b->HingeEnergy(), 0.0);
  // Unloading (short of yielding back), and reloading below the last peak:
  // elastic, s frozen.
  for (double w : {0.8 * wMax, 0.72 * wMax, 0.95 * wMax}) {
    fr.u[8] = -w;
    ASSERT_TRUE(fr.Solve());
    fr.Commit();
    double st[6];
    b->StationForces(0.0, st);
    EXPECT_NEAR(st[4], L * ke * (w - sMax * L), 1e-9 * mMax) << w / wMax;
  }
}

// The condensed tangent of a yielded member (hinges at both ends on
// several components, rigid zones, a release) is the derivative of its
// resisting forces, and symmetric.
TEST(FrBeamHinges, TangentIsTheDerivative) {
  FrBeamData d = Member(FrVec3(0, 0, 0), FrVec3(3, 1, 0.5), kZ, true);
  d.offI = FrVec3(0.2, 0.05, 0);
  d.relJ[3] = true;
  d.hinges = {{0, 4, Bilinear(5e4, 5.0, 0.05)}, {0, 5, Bilinear(8e4, 8.0, 0.08)}, {1, 5, Bilinear(6e4, 6.0, 0.04)},
              {1, 0, Bilinear(2e6, 30.0, 0.1)}};
  auto b = Build(d);
  ASSERT_TRUE(b);
  b->SetLoads({{0.5, 2.5, FrVec3(0, 0, -4), FrVec3(0, 0, -4)}});
  b->SetLoadFactor(1.0);
  // A committed state past yield, then a trial a little beyond.
  Eigen::VectorXd f, f1, f2;
  Eigen::MatrixXd K, dummy;
  const Eigen::VectorXd u0 = Displacements(0.02);
  ASSERT_TRUE(b->Trial(u0, f, nullptr));
  b->Commit();
  std::vector<FrHingeReport> rep;
  b->Hinges(rep);
  for (const FrHingeReport& r : rep) EXPECT_EQ(r.nState, 1) << r.nEnd << " " << r.nComp;
  const Eigen::VectorXd u = Displacements(0.021);
  ASSERT_TRUE(b->Trial(u, f, &K));
  Eigen::MatrixXd Kfd(12, 12);
  for (int j = 0; j < 12; ++j) {
    const double h = 1e-7;
    Eigen::VectorXd up = u, um = u;
    up[j] += h, um[j] -= h;
    ASSERT_TRUE(b->Trial(up, f1, nullptr));
    ASSERT_TRUE(b->Trial(um, f2, nullptr));
    Kfd.col(j) = (f1 - f2) / (2 * h);
  }
  EXPECT_LT((K - Kfd).cwiseAbs().maxCoeff(), 1e-6 * K.cwiseAbs().maxCoeff());
  EXPECT_LT((K - K.transpose()).cwiseAbs().maxCoeff(), 1e-9 * K.cwiseAbs().maxCoeff());
  // Softer than the elastic element.
  Eigen::MatrixXd K0;
  b->InitialStiffness(K0);
  EXPECT_GT((K0 - K).norm(), 1e-3 * K0.norm());
}

// Revert returns to the committed state: a trial past yield, reverted,
// leaves the committed forces and hinge reports as they were.
TEST(FrBeamHinges, RevertReturnsToTheCommittedState) {
  FrBeamData d = Member(kO, FrVec3(3, 0, 0), kZ, false);
  d.hinges = {{0, 4, Bilinear(5e4, 20.0, 0.05)}, {1, 4, Bilinear(5e4, 20.0, 0.05)}};
  auto b = Build(d);
  ASSERT_TRUE(b);
  Eigen::VectorXd f0, f1, f2;
  const Eigen::VectorXd u0 = Displacements(1e-3);
  ASSERT_TRUE(b->Trial(u0, f0, nullptr));
  b->Commit();
  std::vector<FrHingeReport> r0, r1;
  b->Hinges(r0);
  ASSERT_TRUE(b->Trial(Displacements(0.05), f1, nullptr));
  b->Revert();
  b->Commit();   // nothing moved since the revert
  b->Hinges(r1);
  ASSERT_TRUE(b->Trial(u0, f2, nullptr));
  EXPECT_LT((f2 - f0).norm(), 1e-12 * f0.norm());
  for (size_t i = 0; i < r0.size(); ++i) {
    EXPECT_EQ(r1[i].dForce, r0[i].dForce);
    EXPECT_EQ(r1[i].dDeformation, r0[i].dDeformation);
    EXPECT_EQ(r1[i].nState, 0);
  }
  EXPECT_EQ(b->HingeEnergy(), 0.0);
}

// A PMM column (base hinge on My scaled by its axial force at each step's
// start) pushed sideways past yield with a perfectly plastic rule: its base
// moment levels at Mp (1 - (N/Ny)^2), in compression and in tension, and at
// 2 % of Mp near the squash load.
TEST(FrBeamHinges, PmmColumnYieldsAtItsAxialForce) {
  const double L = 3.0, Mp = 200.0, Ny = 2000.0, k0 = 1e5;
  for (double n : {0.0, -0.5, 0.6, -0.995}) {   // N / Ny, tension positive
    FrBeamData d = Member(kO, FrVec3(0, 0, L), kX, true);   // local z along X: bending about y
    d.hinges = {{0, 4, Bilinear(k0, Mp, 0.0), true, Ny}};
    auto b = Build(d);
    ASSERT_TRUE(b);
    Frame fr(2);
    fr.elems = {b.get()};
    fr.Hold(0);
    fr.P[6 + 2] = n * Ny;
    ASSERT_TRUE(fr.Solve());
    fr.Commit();
    EXPECT_NEAR(b->AxialForce(), n * Ny, 1e-9 * Ny);
    fr.held[6 + 0] = true;   // the top's ux imposed from here on
    const double want = Mp * std::max(1.0 - n * n, 0.02);
    for (double w : {0.3, 0.5, 0.8}) {
      b->BeginStep();
      fr.u[6] = w;
      ASSERT_TRUE(fr.Solve()) << n << " " << w;
      fr.Commit();
    }
    double st[6];
    b->StationForces(0.0, st);
    EXPECT_NEAR(std::abs(st[4]), want, 1e-9 * Mp) << n;
    std::vector<FrHingeReport> rep;
    b->Hinges(rep);
    EXPECT_NEAR(std::abs(rep[0].dForce), want, 1e-9 * Mp) << n;
    EXPECT_EQ(rep[0].nState, 1);
  }
}

// A cantilever whose base hinge follows a FEMA curve (yield, hardening to C,
// the drop to D, the residual to E, no strength past E) under a growing tip
// displacement: every step converges, the hinge's force stays on its
// backbone at its deformation, and the base moment is the hinge's. With a
// soft hinge the member follows the drop step by step; with a stiff one the
// drop would need the tip to move back, and the member jumps from C to the
// residual branch within a step (the element's own iteration has to find a
// root past the drop, where Newton turns back at the peak).
TEST(FrBeamHinges, FemaCurveThroughTheDrop) {
  const double L = 3.0, My = 60.0;
  const FrSection s = Section(true);
  const std::pair<double, std::vector<int>> cases[] = {
      {2.0, {0, 1, 2, 3, 4}},   // k0 in E Iy / L
      {10.0, {0, 1, 3, 4}},
  };
  for (const auto& [stiff, expected] : cases) {
    const double k0 = stiff * s.E * s.Iy / L, dy = My / k0;
    FrBackbone bb;
    bb.points = {{dy, My}, {dy + 0.02, 1.1 * My}, {dy + 0.02, 0.2 * My}, {dy + 0.04, 0.2 * My}};
    bb.bFailsAfter = true;
    std::string why;
    std::shared_ptr<const FrHingeRule> rule = FrMakeHingeRule(bb, bb, FrHysteresis::kElasticUnload, why);
    ASSERT_TRUE(rule) << why;
    FrBeamData d = Member(kO, FrVec3(L, 0, 0), kZ, true);
    d.hinges = {{0, 4, rule}};
    auto b = Build(d);
    ASSERT_TRUE(b);
    Frame fr(2);
    fr.elems = {b.get()};
    fr.Hold(0);
    fr.held[6 + 2] = true;
    std::vector<int> states;
    for (int k = 1; k <= 70; ++k) {
      fr.u[8] = -0.005 * k;
      ASSERT_TRUE(fr.Solve()) << stiff << " " << k;
      fr.Commit();
      std::vector<FrHingeReport> rep;
      b->Hinges(rep);
      double st[6];
      b->StationForces(0.0, st);
      EXPECT_NEAR(rep[0].dForce, rule->BackboneForce(rep[0].dDeformation), 1e-9 * My) << k;
      EXPECT_NEAR(st[4], rep[0].dForce, 1e-9 * My) << k;
      if (states.empty() || states.back() != rep[0].nState) states.push_back(rep[0].nState);
    }
    EXPECT_EQ(states, expected) << stiff;
    double st[6];
    b->StationForces(0.0, st);
    EXPECT_NEAR(st[4], 0.0, 1e-9 * My);
  }
}
