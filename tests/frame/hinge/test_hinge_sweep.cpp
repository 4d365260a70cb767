// Every rule on long cyclic paths of a fixed pseudo-random sequence (the same
// at every run), on curves with a cracking point, a drop, a failure and sides
// of different stiffness: the force stays within the backbone's extremes, the
// tangent never passes the initial stiffness and matches the force's
// derivative along the trial, and a trial split in two commits lands where
// one trial does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "HingeFixtures.h"

using namespace hinge_fixtures;

namespace {

struct Lcg {
  std::uint64_t s = 0x2545F4914F6CDD1DULL;
  double Next() {   // in [0, 1)
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return (double)(s >> 11) / 9007199254740992.0;
  }
};

TEST(HingeSweep, CyclicPathsKeepTheRulesInvariants) {
  struct Curve {
    const char* name;
    FrBackbone pos, neg;
  } curves[] = {
      {"bilinear", Bilinear(0.01, 100, 0.05), Bilinear(0.01, 100, 0.05)},
      {"trilinear", Trilinear(0.002, 40, 0.01, 100, 0.02), Trilinear(0.004, 80, 0.02, 120, 0.01)},
      {"fema", Fema(0.01, 100, 0.05, 110, 20, 0.08), Fema(0.008, 80, 0.04, 90, 16, 0.07)},
      {"sides of different stiffness", Bilinear(0.01, 100, 0.02), Trilinear(0.01, 50, 0.03, 90, 0.05)},
  };
  for (const Curve& c : curves) {
    for (FrHysteresis h : {FrHysteresis::kElasticUnload, FrHysteresis::kKinematic, FrHysteresis::kTakeda}) {
      SCOPED_TRACE(std::string(c.name) + " rule " + std::to_string((int)h));
      auto r = Make(c.pos, c.neg, h);
      ASSERT_TRUE(r);
      const double k0 = r->InitialStiffness();
      double fMax = 0, fMin = 0;
      for (double d = 0; d < 1.0; d += 1e-4) {
        fMax = std::max(fMax, r->BackboneForce(d));
        fMin = std::min(fMin, r->BackboneForce(-d));
      }
      Lcg rng;
      double amp = 0.004;
      for (int i = 0; i < 400; ++i) {
        // Cycles that grow slowly, with inner reversals of every size.
        amp = std::min(0.068, amp * 1.01);   // short of the negative E
        const double target = (2 * rng.Next() - 1) * amp;
        const double d0 = r->Deformation();
        r->SetTrial(target);
        const double F = r->Force(), k = r->Tangent();
        ASSERT_TRUE(std::isfinite(F) && std::isfinite(k)) << i;
        EXPECT_LE(F, fMax * (1 + 1e-9)) << i;
        EXPECT_GE(F, fMin * (1 + 1e-9)) << i;
        EXPECT_LE(k, k0 * (1 + 1e-9)) << i;
        const double h1 = 1e-8;
        if (std::fabs(target - d0) > 1e-6 && F != 0) {
          const double dir = target > d0 ? 1 : -1;
          auto b = r->Clone();
          b->SetTrial(target - dir * h1);
          EXPECT_NEAR((F - b->Force()) / (dir * h1), k, 1e-2 + 1e-5 * std::fabs(k)) << i << " at " << target;
          // The same move in two commits.
          auto two = r->Clone();
          two->SetTrial(d0 + 0.37 * (target - d0));
          two->Commit();
          two->SetTrial(target);
          EXPECT_NEAR(two->Force(), F, 1e-9 * (1 + std::fabs(F))) << i << " at " << target;
          r->Commit();
          two->Commit();
          EXPECT_NEAR(two->Dissipated(), r->Dissipated(), 1e-9 * (1 + std::fabs(r->Dissipated()))) << i;
        } else {
          r->Commit();
        }
      }
    }
  }
}

// Sides of different initial stiffness: the elastic line takes the stiffness
// of the force's side, so it bends at zero force. Positive k0 = 10000 (yield
// 0.01, 100, flat), negative 5000 (yield 0.01, 50, flat).
TEST(HingeSweep, ElasticLineBendsAtZeroForce) {
  for (FrHysteresis h : {FrHysteresis::kElasticUnload, FrHysteresis::kKinematic}) {
    SCOPED_TRACE((int)h);
    auto r = Make(Bilinear(0.01, 100, 0), Bilinear(0.01, 50, 0), h);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->InitialStiffness(), 10000.0);
    RunPath(*r,
            {
                {-0.004, -20, 5000, 0},
                {0.03, 100, 0, 1},
                {0.025, 50, 10000, 1},
                {0.018, -10, 5000, 1},   // zero force at 0.02, then 5000 x 0.002
                {0.0, -50, 0, 1},        // the negative yield force from 0.01
                {0.025, 100, 0, 1},      // zero force at 0.01, then 10000 to the yield force at 0.02
            },
            "two stiffnesses");
  }
}

}  // namespace
