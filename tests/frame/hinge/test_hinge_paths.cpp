// Each hysteresis rule on a cyclic path worked by hand: loading, unloading,
// reloading, the other side, Takeda's inner loops, a FEMA curve's drop and
// what is left past E; and the energy a full elastic-plastic cycle dissipates.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "HingeFixtures.h"

using namespace hinge_fixtures;

namespace {

// k0 = 10000 on both sides. Positive: B (0.01, 100), C (0.05, 110), the drop
// to 20 widened to 0.051 (a tenth of dy), E at 0.08. Negative: B (0.008, 80),
// C (0.04, 90), the drop to 16 widened to 0.0408, E at 0.07.
FrBackbone FemaPos() { return Fema(0.01, 100, 0.05, 110, 20, 0.08); }
FrBackbone FemaNeg() { return Fema(0.008, 80, 0.04, 90, 16, 0.07); }

TEST(HingePaths, ElasticUnloadOnFemaCurves) {
  auto r = Make(FemaPos(), FemaNeg(), FrHysteresis::kElasticUnload);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->InitialStiffness(), 10000.0);
  RunPath(*r,
          {
              {0.005, 50, 10000, 0},
              {0.03, 105, 250, 1},           // B-C: 100 + 250 (0.03 - 0.01)
              {0.02, 5, 10000, 1},           // unloads at k0, p = 0.0195
              {0.005, -80, 0, 1},            // meets the negative yield force at 0.0115
              {-0.02, -83.75, 312.5, 1},     // negative B-C: 80 + 312.5 (0.02 - 0.008)
              {0.0, 105, 0, 1},              // capped at the largest excursion's force from -0.001125
              {0.04, 107.5, 250, 1},         // along it to 0.03, then the backbone
              {0.0505, 65, -90000, 2},       // on the widened drop: 110 - 90 (0.0005 / 0.001)
              {0.06, 20, 0, 3},              // the residual
              {0.055, -30, 10000, 3},
              {0.07, 20, 0, 3},              // back at 0.06, the strength lost not regained
              {0.08, 20, 0, 3},              // at E: not past it
              {0.0805, 0, 0, 4},             // past E: nothing
              {-0.01, 0, 0, 4},              // nor on the other side
          },
          "elastic unload");
  // The backbone at the committed scale, the widened drops included.
  EXPECT_NEAR(r->BackboneForce(0.045), 108.75, 1e-9);
  EXPECT_NEAR(r->BackboneForce(0.0505), 65, 1e-9);
  EXPECT_NEAR(r->BackboneForce(-0.0404), -(90 - 74 * 0.5), 1e-9);
  EXPECT_EQ(r->BackboneForce(0.09), 0.0);
  EXPECT_EQ(r->BackboneForce(-0.08), 0.0);
  EXPECT_EQ(r->BackboneForce(0.0), 0.0);
}

// Symmetric bilinear, yield (0.01, 100), kh = 0.05 k0 = 500: the bounds are
// 100 + 500 (d - 0.01) and 190 below it (2 Fy (1 - kh/k0)).
TEST(HingePaths, KinematicBilinear) {
  auto r = Make(Bilinear(0.01, 100, 0.05), Bilinear(0.01, 100, 0.05), FrHysteresis::kKinematic);
  ASSERT_TRUE(r);
  RunPath(*r,
          {
              {0.005, 50, 10000, 0},
              {0.03, 110, 500, 1},
              {0.01, -90, 10000, 1},     // meets the lower bound exactly there
              {0.0, -95, 500, 1},        // along it
              {-0.02, -105, 500, 1},
              {0.0, 95, 10000, 1},       // 190 up at k0: on the upper bound at 0
              {0.01, 100, 500, 1},
              {-0.005, -50, 10000, 1},
          },
          "kinematic bilinear");
}

// The positive FEMA curve on both sides: kh = 250 (B-C), the kinematic lines
// 97.5 + 250 d and -97.5 + 250 d; the drop and the residual cap each side.
TEST(HingePaths, KinematicCappedByFemaCurves) {
  auto r = Make(FemaPos(), FemaPos(), FrHysteresis::kKinematic);
  ASSERT_TRUE(r);
  RunPath(*r,
          {
              {0.07, 20, 0, 3},              // capped by the residual
              {0.055, -83.75, 250, 3},       // reverse yield on -97.5 + 250 d (met at 0.05974)
              {0.0, -97.5, 250, 3},
              {0.03, 105, 250, 3},           // up at k0 to the upper line at 0.02, then along it
              {0.052, 20, 0, 3},             // its drop again: no memory, the backbone at d
              {-0.04, -107.5, 250, 1},       // down the lower line, the negative B-C
              {-0.06, -20, 0, 3},            // capped by the negative residual
              {-0.0805, 0, 0, 4},
              {0.02, 0, 0, 4},
          },
          "kinematic FEMA");
}

// Trilinear Takeda. Positive: crack (0.002, 40), yield (0.01, 100), flat after;
// k0 = 20000, k_y = 10000. Negative: crack (0.004, 80), yield (0.02, 120), then
// 200 (0.01 k0); k_y = 6000. Unloading from 0.32 = 32 dy+: 10000 / 32^0.4 =
// 2500; from -0.64 = 32 dy-: 6000 / 4 = 1500.
TEST(HingePaths, TakedaCyclesWithInnerLoops) {
  auto r = Make(Trilinear(0.002, 40, 0.01, 100, 0), Trilinear(0.004, 80, 0.02, 120, 0.01), FrHysteresis::kTakeda);
  ASSERT_TRUE(r);
  const double zeroB = -0.64 + 244.0 / 1500;       // after the turn at (-0.64, -244)
  RunPath(*r,
          {
              {0.001, 20, 20000, 0},
              {-0.002, -40, 20000, 0},
              {0.005, 62.5, 7500, 1},                  // cracked: 40 + 7500 (0.005 - 0.002)
              {0.001, 12.5, 12500, 1},                 // no yield yet: towards the origin
              {-0.006, -85, 2500, 1},                  // through it, to the crack point, then 80 + 2500 (0.002)
              {0.003, 37.5, 12500, 1},                 // origin, then towards (0.005, 62.5)
              {0.32, 100, 0, 2},                       // the backbone through yield
              {0.3, 50, 2500, 2},                      // unloads at 2500
              {0.31, 75, 2500, 2},                     // back along the same line
              {0.28, 0, 2500, 2},                      // zero force at 0.32 - 100/2500
              {0.13, -60, 400, 2},                     // towards the negative yield point (-0.02, -120)
              {0.2, 100.0 / 3, 100 / 0.18, 2},         // inner turn: unloads at k_y- to 0.14, then to (0.32, 100)
              {0.1, -72, 400, 2},                      // inner turn: to (0.13, -60) (the last turn), then on to (-0.02, -120)
              {0.2, 100 * 0.088 / 0.208, 100 / 0.208, 2},   // unloads at k_y- to 0.112; the closed loop's turn is forgotten
              {-0.64, -244, 200, 2},                   // to (0.1, -72), on to (-0.02, -120), the backbone: 120 + 200 (0.62)
              {-0.6, -184, 1500, 2},
              {0.0, 100 * (0 - zeroB) / (0.32 - zeroB), 100 / (0.32 - zeroB), 2},   // towards the largest positive point
              {0.32, 100, 100 / (0.32 - zeroB), 2},
              {0.33, 100, 0, 2},
          },
          "takeda");
}

// Past E every rule has nothing left, on either side and for good; at E
// itself the residual still holds.
TEST(HingePaths, NothingPastEForEveryRule) {
  for (FrHysteresis h : {FrHysteresis::kElasticUnload, FrHysteresis::kKinematic, FrHysteresis::kTakeda}) {
    SCOPED_TRACE((int)h);
    auto r = Make(FemaPos(), FemaPos(), h);
    ASSERT_TRUE(r);
    RunPath(*r,
            {
                {-0.08, -20, 0, 3},
                {-0.0801, 0, 0, 4},
                {0.005, 0, 0, 4},
                {0.02, 0, 0, 4},
            },
            "past E");
    EXPECT_NEAR(r->Dissipated(), 0.5 * 100 * 0.01 + 0.5 * (100 + 110) * 0.04 + 0.5 * (110 + 20) * 0.001 + 20 * 0.029,
                1e-9);
  }
}

// Where each rule stands against the drops, once committed: short of C,
// past C (on the drop, on the residual, and unloaded from there), past E;
// a curve without a drop never past either.
TEST(HingePaths, PastCAndEForEveryRule) {
  for (FrHysteresis h : {FrHysteresis::kElasticUnload, FrHysteresis::kKinematic, FrHysteresis::kTakeda}) {
    SCOPED_TRACE((int)h);
    auto r = Make(FemaPos(), FemaNeg(), h);
    ASSERT_TRUE(r);
    for (const auto& [d, past] : std::vector<std::pair<double, int>>{
             {0.03, 0}, {-0.03, 0}, {0.0505, 1}, {0.06, 1}, {0.0, 1}, {0.0801, 2}, {-0.01, 2}}) {
      r->SetTrial(d);
      r->Commit();
      EXPECT_EQ(r->PastDrop(), past) << d;
    }
  }
  for (FrHysteresis h : {FrHysteresis::kElasticUnload, FrHysteresis::kKinematic}) {
    auto b = Make(Bilinear(0.01, 100, 0.05), Bilinear(0.01, 100, 0.05), h);
    ASSERT_TRUE(b);
    b->SetTrial(0.5);
    b->Commit();
    EXPECT_EQ(b->PastDrop(), 0) << (int)h;
  }
}

// An elastic-perfectly-plastic hinge (yield (0.01, 100), k0 = 10000) from 0 to
// 0.03, to -0.03 and back to 0.03: 2 dissipated on the way out (100 x 0.02),
// then the loop's area, 200 x 0.04 = 8, the last two legs 4 each; in steps
// that straddle the yield points.
TEST(HingeEnergy, FullElasticPlasticCycle) {
  for (FrHysteresis h : {FrHysteresis::kElasticUnload, FrHysteresis::kKinematic}) {
    SCOPED_TRACE((int)h);
    auto r = Make(Bilinear(0.01, 100, 0), Bilinear(0.01, 100, 0), h);
    ASSERT_TRUE(r);
    Walk(*r, 0.03, 0.007);
    EXPECT_NEAR(r->Dissipated(), 2.0, 1e-12);
    Walk(*r, -0.03, 0.007);
    EXPECT_NEAR(r->Dissipated(), 6.0, 1e-12);
    Walk(*r, 0.03, 0.007);
    EXPECT_NEAR(r->Dissipated(), 10.0, 1e-12);
    EXPECT_NEAR(r->Force(), 100.0, 1e-12);
  }
}

// Takeda on the same curve, to 0.32 and a full cycle back: 29.5 on the way
// out (31.5 of work less 100² / (2 x 2500)), then the loop (0.32, 100),
// (0.28, 0), (-0.01, -100), (-0.32, -100), (-0.28, 0): 71.5 by the shoelace.
TEST(HingeEnergy, TakedaLoop) {
  auto r = Make(Bilinear(0.01, 100, 0), Bilinear(0.01, 100, 0), FrHysteresis::kTakeda);
  ASSERT_TRUE(r);
  Walk(*r, 0.32, 0.013);
  EXPECT_NEAR(r->Dissipated(), 29.5, 1e-9);
  Walk(*r, -0.32, 0.013);
  Walk(*r, 0.32, 0.013);
  EXPECT_NEAR(r->Dissipated(), 29.5 + 71.5, 1e-9);
  EXPECT_NEAR(r->Force(), 100.0, 1e-12);
}

}  // namespace

// Drops as events (a pushover's elastic-unload rule): a trial past C holds
// C's force and names the share of its move at which it reached C; a
// committed state at C takes the drop at the next step's start: the force
// falls to the residual as unloading at k0 would take it (the plastic
// deformation kept), and the residual holds on; E likewise holds until
// taken, then nothing is left.
TEST(HingePaths, DropsTakenBetweenSteps) {
  auto r = Make(FemaPos(), FemaNeg(), FrHysteresis::kElasticUnload);
  ASSERT_TRUE(r);
  r->SetDropEvents(true);
  r->SetTrial(0.03);
  r->Commit();
  r->BeginStep();
  EXPECT_EQ(r->DropShare(), 1.0);
  r->SetTrial(0.07);   // past C (0.05): held at 110
  EXPECT_NEAR(r->Force(), 110, 1e-9);
  EXPECT_EQ(r->Tangent(), 0.0);
  // aimed at C less half the window (5e-4 dy) of the move from 0.03
  EXPECT_NEAR(r->DropShare(), (0.05 - 0.5 * 5e-4 * 0.01 - 0.03) / 0.04, 1e-12);
  const double dc = 0.05 - 1e-7, fc = 100 + 250 * (dc - 0.01);
  r->SetTrial(dc);
  EXPECT_EQ(r->DropShare(), 1.0);
  r->Commit();
  r->BeginStep();
  EXPECT_NEAR(r->Force(), 20, 1e-9);
  EXPECT_NEAR(r->Deformation(), dc - (fc - 20) / 10000, 1e-12);
  EXPECT_EQ(r->State(), 3);   // D-E
  r->SetTrial(0.06);
  EXPECT_NEAR(r->Force(), 20, 1e-9);
  EXPECT_EQ(r->DropShare(), 1.0);
  r->SetTrial(dc - (fc - 20) / 10000 - 0.001);
  EXPECT_NEAR(r->Force(), 10, 1e-9);   // unloads at k0 from the residual
  r->SetTrial(0.09);   // past E (0.08): held at the residual
  EXPECT_NEAR(r->Force(), 20, 1e-9);
  EXPECT_LT(r->DropShare(), 1.0);
  r->SetTrial(0.08);
  r->Commit();
  r->BeginStep();
  EXPECT_EQ(r->Force(), 0.0);
  EXPECT_EQ(r->State(), 4);
  r->SetTrial(0.02);
  EXPECT_EQ(r->Force(), 0.0);
}
