// The hinge curves themselves: what is refused and why, the PMM moment, the
// strength scale, and trials that start from the committed state whatever
// came before.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HingeFixtures.h"

using namespace hinge_fixtures;

namespace {

FrBackbone Points(std::vector<FrBackbone::Point> p, double after = 0, bool fails = false, int yield = 0) {
  FrBackbone b;
  b.points = std::move(p);
  b.dSlopeAfter = after;
  b.bFailsAfter = fails;
  b.nYieldPoint = yield;
  return b;
}

TEST(HingeCurve, Refusals) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    FrBackbone pos;
    const char* why;   // a part of the reason; null: accepted
  } cases[] = {
      {"no points", Points({}), "no points"},
      {"zero first force", Points({{0.01, 0}}), "first slope"},
      {"zero first deformation", Points({{0, 10}}), "does not increase"},
      {"negative first deformation", Points({{-0.01, 10}}), "does not increase"},
      {"goes back", Points({{0.01, 100}, {0.005, 110}}), "goes back at point 2"},
      {"rises at one deformation", Points({{0.01, 100}, {0.01, 120}}), "goes back at point 2"},
      {"negative force", Points({{0.01, 100}, {0.02, -5}}), "negative force"},
      {"falls after without failing", Points({{0.01, 100}}, -0.1), "falls past its last point"},
      {"steeper than k0", Points({{0.01, 100}, {0.02, 300}}), "steeper at point 2"},
      {"steeper than k0 after", Points({{0.01, 100}}, 1.5), "faster than its initial stiffness"},
      {"yield point beyond", Points({{0.01, 100}}, 0, false, 3), "yield point"},
      {"not a number", Points({{0.01, nan}}), "not a number"},
      {"falls after and fails", Points({{0.01, 100}}, -0.1, true), nullptr},
      {"FEMA drop at one deformation", Fema(0.01, 100, 0.05, 110, 20, 0.08), nullptr},
      {"drop that goes back", Points({{0.01, 100}, {0.05, 110}, {0.045, 20}, {0.08, 20}}, 0, true), nullptr},
      {"slope of k0 after", Points({{0.01, 100}}, 1.0), nullptr},
  };
  for (const Case& c : cases) {
    std::string why;
    auto r = FrMakeHingeRule(c.pos, Bilinear(0.01, 100, 0), FrHysteresis::kElasticUnload, why);
    if (c.why) {
      EXPECT_FALSE(r) << c.name;
      EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
      EXPECT_NE(why.find("positive side"), std::string::npos) << c.name << ": " << why;
      EXPECT_EQ(why.find('\n'), std::string::npos) << c.name;
    } else {
      EXPECT_TRUE(r) << c.name << ": " << why;
    }
  }
  // The side is named; a drop that goes back is given the same width as one at C.
  std::string why;
  EXPECT_FALSE(FrMakeHingeRule(Bilinear(0.01, 100, 0), Points({{0.01, 100}, {0.005, 110}}), FrHysteresis::kTakeda, why));
  EXPECT_NE(why.find("negative side"), std::string::npos) << why;
  auto back = Make(Points({{0.01, 100}, {0.05, 110}, {0.045, 20}, {0.08, 20}}, 0, true), Bilinear(0.01, 100, 0),
                   FrHysteresis::kElasticUnload);
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->BackboneForce(0.0505), 65, 1e-9);
}

// A post-yield slope above the secant to yield puts the origin outside the
// kinematic bounds: refused there, accepted by the other rules.
TEST(HingeCurve, KinematicNeedsPostYieldSlopeUnderSecant) {
  const FrBackbone steep = Trilinear(0.002, 40, 0.01, 100, 0.6);   // 12000 after, secant 10000
  std::string why;
  EXPECT_FALSE(FrMakeHingeRule(steep, steep, FrHysteresis::kKinematic, why));
  EXPECT_NE(why.find("secant to yield"), std::string::npos) << why;
  EXPECT_TRUE(FrMakeHingeRule(steep, steep, FrHysteresis::kTakeda, why)) << why;
  EXPECT_TRUE(FrMakeHingeRule(steep, steep, FrHysteresis::kElasticUnload, why)) << why;
}

TEST(HingeCurve, PmmMoment) {
  struct {
    double N, M;
  } cases[] = {{0, 100}, {500, 75}, {-500, 75}, {900, 19}, {1000, 0}, {-1000, 0}, {1500, 0}};
  for (const auto& c : cases) EXPECT_NEAR(FrPmmMoment(100, c.N, 1000), c.M, 1e-12) << c.N;
}

// FEMA curve at half strength: the points up to yield at half their
// deformation, the later ones keep their plastic part (shifted by -0.005).
TEST(HingeCurve, StrengthScaleOfTheCurve) {
  auto r = Make(Fema(0.01, 100, 0.05, 110, 20, 0.08), Fema(0.008, 80, 0.04, 90, 16, 0.07), FrHysteresis::kElasticUnload);
  ASSERT_TRUE(r);
  r->SetStrengthScale(0.5);
  EXPECT_DOUBLE_EQ(r->InitialStiffness(), 10000.0);
  EXPECT_DOUBLE_EQ(r->YieldForce(1), 50.0);
  EXPECT_DOUBLE_EQ(r->YieldDeformation(1), 0.005);
  EXPECT_DOUBLE_EQ(r->YieldForce(-1), 40.0);
  EXPECT_DOUBLE_EQ(r->YieldDeformation(-1), 0.004);
  struct {
    double d, F;
  } cases[] = {
      {0.004, 40},  {0.025, 52.5},   // 50 + 125 (0.025 - 0.005)
      {0.045, 55},  {0.0455, 32.5},  // C, then the drop over the same 0.001
      {0.06, 10},   {0.075, 10},     // the residual to E at 0.075
      {0.0751, 0},  {-0.036, -45},   // past E; the negative C shifted by -0.004
  };
  for (const auto& c : cases) EXPECT_NEAR(r->BackboneForce(c.d), c.F, 1e-9) << c.d;

  // A scale of zero keeps a vanishing strength; one too large is limited so
  // that no tangent passes k0 nor the post-yield slope the secant to yield.
  r->SetStrengthScale(0);
  EXPECT_NEAR(r->YieldForce(1), 1e-4, 1e-12);
  auto hard = Make(Bilinear(0.01, 100, 0.05), Bilinear(0.01, 100, 0.05), FrHysteresis::kKinematic);
  hard->SetStrengthScale(100);
  EXPECT_NEAR(hard->YieldForce(1), 2000, 1e-9);   // limited to 20: 500 x 20 = k0
}

// A rule past yield keeps its plastic deformation; a force beyond the new
// strength returns to it at the committed deformation; the dissipated energy
// carries over.
TEST(HingeCurve, StrengthScaleOfRulesPastYield) {
  {
    auto r = Make(Fema(0.01, 100, 0.05, 110, 20, 0.08), Fema(0.01, 100, 0.05, 110, 20, 0.08),
                  FrHysteresis::kElasticUnload);
    r->SetTrial(0.03);
    r->Commit();
    const double before = r->Dissipated();
    r->SetStrengthScale(0.5);
    EXPECT_NEAR(r->Force(), 53.125, 1e-9);   // the new backbone at 0.03: 50 + 125 x 0.025
    EXPECT_NEAR(r->Dissipated(), before, 1e-12);
    r->SetTrial(0.02);
    EXPECT_NEAR(r->Force(), -46.875, 1e-9);
    r->Commit();
    r->SetStrengthScale(1);
    EXPECT_NEAR(r->Force(), -46.875, 1e-9);  // within the bounds again: unchanged
    r->SetTrial(0.04);
    EXPECT_NEAR(r->Force(), 107.5, 1e-9);
  }
  {
    // Kinematic, elastic at 0.004 (40): at a quarter the upper bound there
    // is 24.6875 + 125 x 0.004.
    auto r = Make(Bilinear(0.01, 100, 0.05), Bilinear(0.01, 100, 0.05), FrHysteresis::kKinematic);
    r->SetTrial(0.004);
    r->Commit();
    r->SetStrengthScale(0.25);
    EXPECT_NEAR(r->Force(), 25.1875, 1e-9);
    r->SetTrial(0.0);
    EXPECT_NEAR(r->Force(), 25.1875 - 40, 1e-9);
  }
  {
    // Takeda unloading from (0.32, 100) at 2500: at half strength the memory's
    // forces halve and its unloading line still reaches zero at 0.28.
    auto r = Make(Bilinear(0.01, 100, 0), Bilinear(0.01, 100, 0), FrHysteresis::kTakeda);
    for (double d : {0.32, 0.3}) {
      r->SetTrial(d);
      r->Commit();
    }
    const double before = r->Dissipated();
    r->SetStrengthScale(0.5);
    EXPECT_NEAR(r->Force(), 25, 1e-9);
    EXPECT_NEAR(r->Dissipated(), before, 1e-12);
    r->SetTrial(0.29);
    EXPECT_NEAR(r->Force(), 12.5, 1e-9);
    r->SetTrial(0.28);
    EXPECT_NEAR(r->Force(), 0, 1e-9);
  }
}

// A trial starts from the committed state whatever trials came before; a
// revert returns to it; a clone goes its own way.
TEST(HingeCurve, TrialsRevertAndClone) {
  for (FrHysteresis h : {FrHysteresis::kElasticUnload, FrHysteresis::kKinematic, FrHysteresis::kTakeda}) {
    SCOPED_TRACE((int)h);
    auto r = Make(Fema(0.01, 100, 0.05, 110, 20, 0.08), Fema(0.01, 100, 0.05, 110, 20, 0.08), h);
    r->SetTrial(0.03);
    r->Commit();
    const double F = r->Force(), D = r->Dissipated();
    auto fresh = r->Clone();
    fresh->SetTrial(0.02);
    r->SetTrial(-0.085);   // past the negative E
    r->SetTrial(0.02);
    EXPECT_DOUBLE_EQ(r->Force(), fresh->Force());
    EXPECT_DOUBLE_EQ(r->Tangent(), fresh->Tangent());
    r->SetTrial(-0.085);
    r->Revert();
    EXPECT_DOUBLE_EQ(r->Force(), F);
    EXPECT_DOUBLE_EQ(r->Deformation(), 0.03);
    EXPECT_DOUBLE_EQ(r->Dissipated(), D);
    EXPECT_EQ(r->State(), 1);
    fresh->Commit();
    EXPECT_DOUBLE_EQ(r->Force(), F);
  }
}

}  // namespace
