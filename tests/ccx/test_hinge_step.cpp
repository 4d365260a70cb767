// The hinge step of the nonlinear results on small fixtures: the rules of
// ratios, plastic deformation, states and yield events.
#include <gtest/gtest.h>

#include <cmath>

#include "CcxHinges.h"

namespace {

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

