// The hinge step of the nonlinear results on small fixtures: end rotations
// from station translations, elongations, and the rules of ratios,
// plastic deformation, states and yield events.
#include <gtest/gtest.h>

#include <cmath>

#include "CcxHinges.h"
#include "CcxTestFrames.h"

namespace {

// A member along x, 4 m, bent as the elastic line of end rotations ti and
// tj (relative to the chord) in the direction `axis` (its local y or z),
// moved as a rigid body by a translation and a chord rotation.
std::array<CcxVec, 9> Bent(const CcxFrame& f, const CcxVec& axis, double ti, double tj, double chord) {
  std::array<CcxVec, 9> u{};
  const double L = f.dLength;
  for (int k = 0; k < 9; ++k) {
    const double x = L * k / 8.0, xi = k / 8.0;
    const double v = ti * L * (xi - 2 * xi * xi + xi * xi * xi) + tj * L * (-xi * xi + xi * xi * xi) + chord * x + 0.01;
    for (int d = 0; d < 3; ++d) u[k][d] = v * axis[d] + 0.002 * f.x[d];
  }
  return u;
}

// The internal moments at the ends of an elastic member bent so (EI / L
// given): about z Mz = EI v'', about y My = -EI w''.
double EndMoment(int c, int end, double ti, double tj, double EIL) {
  const double curv = end == 0 ? -(4 * ti + 2 * tj) * EIL : (2 * ti + 4 * tj) * EIL;   // L v''
  return c == HINGE_MZ ? curv : -curv;
}

CcxHingeCurve Fema(double dy) {
  CcxHingeCurve c;
  c.nModel = PHINGE_FEMA;
  c.nPoints = 3;
  c.nYield = 0;
  for (int s = 0; s < 2; ++s) {
    const double d[3] = {dy, 6 * dy, 8 * dy}, a[3] = {2 * dy, 4 * dy, 6 * dy};
    for (int k = 0; k < 3; ++k) c.d[s][k] = d[k], c.accept[s][k] = a[k], c.p[s][k] = 100;
  }
  return c;
}

CcxHingeCurve Multi(std::initializer_list<double> pts, int nYield) {
  CcxHingeCurve c;
  c.nModel = PHINGE_MULTI;
  c.nYield = nYield;
  for (double d : pts) {
    c.d[0][c.nPoints] = c.d[1][c.nPoints] = d;
    ++c.nPoints;
  }
  return c;
}

}  // namespace

TEST(HingeStep, EndRotationsOfAnElasticMemberAreTheSlopeDeflectionRotations) {
  // The members of a pushed frame bent in double curvature (the same end
  // rotations: antisymmetric bending) and in single curvature, about each
  // local axis, with rigid-body motion on top: D is the end's rotation
  // against the chord, and with D1 = My L / (6 EI) D/D1 is M/My.
  const CcxFrame f = CcxTestFrame(7, 1, 2, 101, {0.6, 0.8, 0}, {0, 0, 1}, 4.0);
  const double EI = 2.0e4, My = 150.0, L = f.dLength, thy = My * L / (6 * EI);
  struct Case {
    int c;
    double ti, tj;
  } cases[] = {{HINGE_MZ, 0.004, 0.004}, {HINGE_MY, 0.004, 0.004}, {HINGE_MZ, 0.003, -0.003}, {HINGE_MY, -0.001, 0.0025}};
  for (const Case& k : cases) {
    const std::array<CcxVec, 9> u = Bent(f, k.c == HINGE_MZ ? f.y : f.z, k.ti, k.tj, 0.003);
    const double v[2] = {k.ti, k.tj};
    for (int end = 0; end < 2; ++end) {
      double s[9];
      const CcxVec& a = k.c == HINGE_MZ ? f.y : f.z;
      for (int i = 0; i < 9; ++i) s[i] = u[i][0] * a[0] + u[i][1] * a[1] + u[i][2] * a[2];
      EXPECT_NEAR(CcxHingeEndSlope(s, L, end), v[end], 1e-12) << "component " << k.c << " end " << end;
      const double D = CcxHingeDeform(f, u, k.c, end);
      EXPECT_NEAR(std::fabs(D), std::fabs(v[end]), 1e-12);
      const double M = EndMoment(k.c, end, k.ti, k.tj, EI / L);
      if (k.ti == k.tj) {
        // Antisymmetric bending: D has the end moment's sign and D/D1 is
        // M/My (elsewhere the moment takes the other end's rotation too).
        EXPECT_GT(D * M, 0) << "component " << k.c << " end " << end;
        CcxHingeTrack t;
        const DBHingeStep st = CcxHingeOffer(Multi({thy}, 0), t, D, M, 1);
        EXPECT_NEAR(st.v[HV_DD1], M / My, 1e-9);
      }
    }
  }
}

TEST(HingeStep, ATrussDeformsByItsElongation) {
  const CcxFrame f = CcxTestFrame(3, 1, 2, 101, {0, 0.6, 0.8}, {1, 0, 0}, 5.0);
  std::array<CcxVec, 9> u{};
  for (int k = 0; k < 9; ++k)
    for (int d = 0; d < 3; ++d) u[k][d] = 0.01 * (d == 0) + 0.0016 * k / 8.0 * f.x[d];
  EXPECT_NEAR(CcxHingeDeform(f, u, HINGE_FX, 0), 0.0016, 1e-15);
  CcxStations st{};
  st[0] = st[48] = 250;
  EXPECT_EQ(CcxHingeForce(st, HINGE_FX, 0), 250);
}

TEST(HingeStep, RatiosPlasticDeformationStatesAndYieldEvents) {
  const double dy = 0.002;
  // D per step on a FEMA curve (DY, IO 2, LS 4, CP 6, C 6, E 8 DY) and on
  // bilinear and trilinear curves.
  struct Step {
    double D;
    int stateP, stateM;
    double dp;
  };
  const Step fema[] = {{0.5 * dy, 0, 0, 0},   {dy, 4, 0, 0},          {3 * dy, 5, 0, 2 * dy}, {-0.5 * dy, 5, 0, 0},
                       {-4.5 * dy, 5, 6, -3.5 * dy}, {1.5 * dy, 5, 6, 0.5 * dy}, {9 * dy, 9, 6, 8 * dy}};
  const CcxHingeCurve c = Fema(dy);
  CcxHingeTrack t;
  for (size_t i = 0; i < std::size(fema); ++i) {
    const DBHingeStep s = CcxHingeOffer(c, t, fema[i].D, 10, (double)(i + 1));
    EXPECT_EQ(s.nStep, (int)i + 1);
    EXPECT_EQ(s.nState[0], fema[i].stateP) << "step " << i + 1;
    EXPECT_EQ(s.nState[1], fema[i].stateM) << "step " << i + 1;
    EXPECT_NEAR(s.v[HV_DP], fema[i].dp, 1e-15) << "step " << i + 1;
    EXPECT_NEAR(s.v[HV_DD1], fema[i].D / dy, 1e-12);
    EXPECT_NEAR(s.v[HV_DD2], fema[i].D / (6 * dy), 1e-12);
    EXPECT_TRUE(s.bHas[HV_DD1] && s.bHas[HV_DD2]);
  }
  // Yield k: the first step with |D| >= Dk, either side.
  EXPECT_EQ(t.yield[0], 2.0);
  EXPECT_EQ(t.yield[1], 7.0);
  EXPECT_EQ(t.yield[2], 7.0);

  // Bilinear: no D/D2, one yield event; Dp is 0 below Dy.
  CcxHingeTrack b;
  const CcxHingeCurve bi = Multi({dy}, 0);
  DBHingeStep s = CcxHingeOffer(bi, b, 0.9 * dy, 5, 0.3);
  EXPECT_FALSE(s.bHas[HV_DD2]);
  EXPECT_EQ(s.v[HV_DP], 0.0);
  EXPECT_EQ(s.nState[0], 0);
  s = CcxHingeOffer(bi, b, -1.2 * dy, 5, 0.4);
  EXPECT_EQ(s.nState[1], 1);
  EXPECT_NEAR(s.v[HV_DP], -0.2 * dy, 1e-15);
  EXPECT_EQ(b.yield[0], 0.4);
  EXPECT_EQ(b.yield[1], -1.0);
  EXPECT_EQ(b.yield[2], -1.0);

  // Trilinear: yields at its second point; the first break alone is state 1.
  CcxHingeTrack tr;
  const CcxHingeCurve tri = Multi({0.2 * dy, dy}, 1);
  s = CcxHingeOffer(tri, tr, 0.5 * dy, 5, 1);
  EXPECT_EQ(s.nState[0], 1);
  EXPECT_EQ(s.v[HV_DP], 0.0);
  EXPECT_NEAR(s.v[HV_DD2], 0.5, 1e-12);
  s = CcxHingeOffer(tri, tr, 2 * dy, 5, 2);
  EXPECT_EQ(s.nState[0], 2);
  EXPECT_NEAR(s.v[HV_DP], dy, 1e-15);
  EXPECT_EQ(tr.yield[0], 1.0);
  EXPECT_EQ(tr.yield[1], 2.0);
}

// A yielded component's force against its curve's at its deformation:
// along the points from the origin, flat after the last; a FEMA curve
// keeps C's strength past C (the deck's ends do not lose strength) and is
// judged from B on, below which nothing counts.
TEST(HingeStep, AYieldedComponentsForceIsJudgedAgainstItsCurve) {
  const double dy = 0.002;
  CcxHingeCurve fema = Fema(dy);
  for (int s = 0; s < 2; ++s) fema.p[s][1] = 100, fema.p[s][2] = 20;   // C at FY, E at the residual
  CcxHingeCurve tri = Multi({0.1 * dy, dy}, 1);
  for (int s = 0; s < 2; ++s) tri.p[s][0] = 30, tri.p[s][1] = 100;
  struct Case {
    const CcxHingeCurve* c;
    double D, F, curve, over;
  } cases[] = {
      {&fema, 0.5 * dy, 80, 50, 0},        // below yield: not judged
      {&fema, 3 * dy, 105, 100, 1.05},     // between B and C
      {&fema, -9 * dy, -120, 100, 1.2},    // past E: C's strength, either side
      {&tri, 0.05 * dy, 10, 15, 0},        // on the first branch
      {&tri, 0.55 * dy, 100, 65, 0},       // between the break and yield
      {&tri, 10 * dy, 110, 100, 1.1},      // flat past the last point
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.D / dy);
    EXPECT_NEAR(CcxHingeCurveForce(*k.c, k.D < 0, std::fabs(k.D)), k.curve, 1e-9);
    EXPECT_NEAR(CcxHingeOverstrength(*k.c, k.D, k.F), k.over, 1e-9);
  }
}
