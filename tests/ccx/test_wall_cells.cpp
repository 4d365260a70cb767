// The wall hinge results from the frame engine's wall cells
// (tools/ccx/CcxWallCells.h): a cell's stresses and states against strains
// worked by hand on each limit of each side, a history's extremes, the
// refusals; and a cantilever wall's cuts, run in the engine, meeting its
// cells' forces at every step, an edited record refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "../frame/wall/FrWallFixtures.h"
#include "CcxWallCells.h"
#include "FrAnalysis.h"
#include "FrRecorder.h"

using namespace frtest;

namespace {

// A wall hinge as the automatic values make it: eps0 0.002, CL5(+) = eps_cu
// = 0.0033 (the concrete crushed past it), CL(-) multiples of ftk / E; bars
// of 0.25 % of a 0.2 m wall each way, 1 % hardening.
constexpr double kFck = 20000, kFtk = 2000, kE = 3e7, kEpsCu = 0.0033, kT = 0.2;
constexpr double kFy = 360000, kEs = 2e8, kB = 0.01, kA = 0.0005;
constexpr double kTau1 = 2000, kGamma1 = 1.6e-4, kTau2 = 4000, kGamma2 = 1.76e-3;

double ClC(int k) { return kEpsCu * k / 5; }        // CLk(+)
double ClT(int k) { return k * kFtk / kE; }        // CLk(-)

FrWallHinge Hinge() {
  FrWallHinge h;
  h.bYields = true;
  h.strType = "W200";
  h.concrete = {kFck, 0.002, kEpsCu, kFtk, kE};
  h.steelH = h.steelV = {kFy, kEs, kB};
  h.shear = {kTau1, kGamma1, kTau2, kGamma2};
  h.t = kT;
  h.aH = h.aV = kA;
  for (int k = 1; k <= 5; ++k) {
    h.limits[k - 1] = ClC(k);
    h.limits[4 + k] = ClT(k);
  }
  return h;
}

// Stresses by hand on a monotonic path from rest.
double ConcreteByHand(double e) {
  if (e >= 0) return kE * e <= kFtk * (1 - 1e-9) ? kE * e : 0.0;   // cracked past ftk / E
  const double r = -e / 0.002;
  if (-e > kEpsCu) return 0.0;   // crushed
  return r < 1 ? -kFck * (2 * r - r * r) : -kFck;
}
double BarByHand(double e) {
  const double ey = kFy / kEs;
  if (std::fabs(e) <= ey) return kEs * e;
  return (e > 0 ? 1 : -1) * (kFy * (1 - kB) + kB * kEs * std::fabs(e));
}
double ShearByHand(double g) {
  if (g <= kGamma1) return kTau1 / kGamma1 * g;
  if (g <= kGamma2) return kTau1 + (kTau2 - kTau1) * (g - kGamma1) / (kGamma2 - kGamma1);
  return kTau2;
}

// A cell's `w` values, the same strains at its four points, with the forces
// per length the stresses give.
std::array<double, 24> Uniform(double eh, double ev, double ghv, double sch, double ssh, double scv, double ssv,
                               double tau) {
  std::array<double, 24> w{};
  for (int g = 0; g < 4; ++g) {
    double* p = w.data() + 6 * g;
    p[0] = eh, p[1] = ev, p[2] = ghv;
    p[3] = kT * sch + kA * ssh, p[4] = kT * scv + kA * ssv, p[5] = kT * tau;
  }
  return w;
}
std::array<double, 24> Loading(double eh, double ev, double ghv) {
  return Uniform(eh, ev, ghv, ConcreteByHand(eh), BarByHand(eh), ConcreteByHand(ev), BarByHand(ev), ShearByHand(ghv));
}

}  // namespace

// A cell pushed up the compression limits along v and the tension limits
// along h at once: each state from the limit it reaches (at the limit itself
// on the compression side, just past and just short of it on the tension
// side, where the concrete cracks at CL1), crushed past CL5, then unloaded:
// the states stay, the bars unload elastically, the crushed concrete holds
// nothing.
TEST(CcxWallCells, CellStatesFollowEachLimitOfEachSide) {
  CcxWallCellsStep step(true);
  CString err;
  ASSERT_TRUE(step.AddWall(7, 12, Hinge(), err)) << err.str();
  struct Case {
    double eh, ev, ghv;
    int comp, tens;
  };
  const Case path[] = {
      {0.999 * ClT(1), -0.5 * ClC(1), 0.5 * kGamma1, 0, 0},
      {1.001 * ClT(1), -ClC(1), kGamma1, 1, 1},
      {ClT(2), -ClC(2), 0.5 * (kGamma1 + kGamma2), 2, 2},
      {ClT(3), -ClC(3), kGamma2, 3, 3},
      {ClT(4), -ClC(4), kGamma2, 4, 4},
      {ClT(5), -ClC(5), 1.5 * kGamma2, 5, 5},
      {8 * ClT(1), -1.2 * ClC(5), 1.5 * kGamma2, 5, 5},
  };
  int k = 0;
  for (const Case& c : path) {
    const std::array<double, 24> w = Loading(c.eh, c.ev, c.ghv);
    for (int cell = 0; cell < kCcxWallCells; ++cell) ASSERT_TRUE(step.Offer(7, cell, w.data(), k, err)) << err.str();
    ++k;
  }
  // Unloaded: ev back to -0.001 from -1.2 CL5 (the bars by Es from their
  // hardened stress), eh to 0 (cracked concrete, bars at rest), ghv halved
  // along the secant to (1.5 gamma2, tau2).
  const double ssv = -(kFy * (1 - kB) + kB * kEs * 1.2 * kEpsCu) + kEs * (1.2 * kEpsCu - 0.001);
  const std::array<double, 24> back = Uniform(0, -0.001, 0.75 * kGamma2, 0, 0, 0, ssv, 0.5 * kTau2);
  for (int cell = 0; cell < kCcxWallCells; ++cell) ASSERT_TRUE(step.Offer(7, cell, back.data(), k, err)) << err.str();

  std::vector<CcxWallCellValues> out;
  ASSERT_TRUE(step.Values(out, err)) << err.str();
  ASSERT_EQ(out.size(), (size_t)kCcxWallCells);
  for (const CcxWallCellValues& v : out) {
    EXPECT_EQ(v.nMembK, 7u);
    ASSERT_EQ(v.steps.size(), std::size(path) + 1);
    for (size_t i = 0; i < std::size(path); ++i) {
      const CcxWallCellStep& s = v.steps[i];
      const Case& c = path[i];
      EXPECT_EQ(s.nStep, (int)i);
      EXPECT_EQ(s.nState[0], c.comp) << "step " << i;
      EXPECT_EQ(s.nState[1], c.tens) << "step " << i;
      EXPECT_EQ(s.v[WC_EC], c.ev);
      EXPECT_EQ(s.v[WC_ET], c.eh);
      EXPECT_NEAR(s.v[WC_SCV], ConcreteByHand(c.ev), 1e-6) << "step " << i;
      EXPECT_NEAR(s.v[WC_SCH], ConcreteByHand(c.eh), 1e-6) << "step " << i;
      EXPECT_NEAR(s.v[WC_SSV], BarByHand(c.ev), 1e-6) << "step " << i;
      EXPECT_NEAR(s.v[WC_TAU], ShearByHand(c.ghv), 1e-6) << "step " << i;
    }
    const CcxWallCellStep& s = v.steps.back();
    EXPECT_EQ(s.nState[0], 5);
    EXPECT_EQ(s.nState[1], 5);
    EXPECT_NEAR(s.v[WC_SSV], ssv, 1e-6);
    EXPECT_EQ(s.v[WC_SCV], 0.0);
  }
}

// A history keeps each value's extremes with their times and the states
// reached; a cell's values are its points' largest in size, its judged
// strains the extremes over points and directions. The gravity's outputs
// move the laws (a cell crushed there stays crushed) and keep nothing.
TEST(CcxWallCells, HistoryKeepsExtremesAndTheStatesReached) {
  CcxWallCellsStep step(false);
  CString err;
  ASSERT_TRUE(step.AddWall(3, 4, Hinge(), err)) << err.str();
  // Gravity crushes cell 0 and leaves the others at rest.
  const std::array<double, 24> crushed = Loading(0, -1.2 * kEpsCu, 0), rest = Loading(0, 0, 0);
  for (int cell = 0; cell < kCcxWallCells; ++cell)
    ASSERT_TRUE(step.Offer(3, cell, (cell ? rest : crushed).data(), 1.0, err, true)) << err.str();
  // Cell 0 back at -CL1: the bars alone, unloaded by Es from past yield.
  const double back = -(kFy * (1 - kB) + kB * kEs * 1.2 * kEpsCu) + kEs * (1.2 * kEpsCu - ClC(1));
  const std::array<double, 24> cell0 = Uniform(0, -ClC(1), 0, 0, 0, 0, back, 0);
  ASSERT_TRUE(step.Offer(3, 0, cell0.data(), 0.01, err)) << err.str();
  // Cell 1 at three times: compressed along v, its third point along h
  // to CL3 at 0.02 s as well; then its other points stretched along h, all
  // sheared.
  struct Out {
    double t;
    std::array<double, 24> w;
  };
  const double ev = -0.5 * ClC(1);
  std::vector<Out> outs = {{0.01, Loading(0, ev, 0)}, {0.02, Loading(0, ev, 0)}, {0.03, Loading(2 * ClT(1), ev, -kGamma1)}};
  for (size_t i = 1; i < 3; ++i) {
    const std::array<double, 24> p2 = Loading(-ClC(3), ev, i == 1 ? 0 : -kGamma1);
    std::copy(p2.begin() + 12, p2.begin() + 18, outs[i].w.begin() + 12);
  }
  for (const Out& o : outs) ASSERT_TRUE(step.Offer(3, 1, o.w.data(), o.t, err)) << err.str();

  std::vector<CcxWallCellValues> out;
  ASSERT_TRUE(step.Values(out, err)) << err.str();
  ASSERT_EQ(out.size(), (size_t)kCcxWallCells);
  EXPECT_EQ(out[0].nState[0], 1);   // the gravity's crushing is no output of the history
  EXPECT_NEAR(out[0].min[WC_SSV], back, 1e-6);
  EXPECT_EQ(out[0].max[WC_SCV], 0.0);
  const CcxWallCellValues& v = out[1];
  EXPECT_EQ(v.min[WC_EC], -ClC(3));
  EXPECT_EQ(v.tmin[WC_EC], 0.02);
  EXPECT_EQ(v.min[WC_EH], -ClC(3));
  EXPECT_EQ(v.tmin[WC_EH], 0.02);
  EXPECT_EQ(v.max[WC_EH], 0.0);   // the third point's -CL3 the largest in size even when the others stretch
  EXPECT_EQ(v.min[WC_EV], ev);
  EXPECT_EQ(v.tmin[WC_EV], 0.01);
  EXPECT_EQ(v.max[WC_ET], 2 * ClT(1));
  EXPECT_EQ(v.tmax[WC_ET], 0.03);
  EXPECT_EQ(v.min[WC_GHV], -kGamma1);
  EXPECT_NEAR(v.min[WC_TAU], -kTau1, 1e-9);
  EXPECT_EQ(v.nState[0], 3);
  EXPECT_EQ(v.nState[1], 2);
  for (int c = 2; c < kCcxWallCells; ++c) EXPECT_EQ(out[(size_t)c].nState[0] + out[(size_t)c].nState[1], 0);
}

TEST(CcxWallCells, RefusesWhatItCannotJudge) {
  CString err;
  {
    CcxWallCellsStep step(true);
    FrWallHinge h = Hinge();
    h.limits[2] = h.limits[1];
    EXPECT_FALSE(step.AddWall(7, 12, h, err));
    EXPECT_EQ(err.str(), "wall 12, hinge type \"W200\": its CL3(+) 0.00132 does not rise past the limits below it");
    h = Hinge();
    h.shear.tau2 = 0.5 * kTau1;
    EXPECT_FALSE(step.AddWall(7, 12, h, err));
    EXPECT_NE(err.str().find("wall 12, hinge type \"W200\": "), std::string::npos) << err.str();
    ASSERT_TRUE(step.AddWall(7, 12, Hinge(), err));
    EXPECT_FALSE(step.AddWall(7, 12, Hinge(), err));
    EXPECT_EQ(err.str(), "wall 12: given twice");
  }
  CcxWallCellsStep step(true);
  ASSERT_TRUE(step.AddWall(7, 12, Hinge(), err));
  std::array<double, 24> w = Loading(0, -ClC(2), 0);
  EXPECT_FALSE(step.Offer(8, 0, w.data(), 0, err));
  EXPECT_EQ(err.str(), "wall member 8 cell 0: no wall hinge's cell");
  // A record whose forces the laws do not give at its strains: 2 % of the
  // cell's vertical strength off at one point.
  w[6 + 4] += 0.02 * (kFck * kT + kA * kFy);
  EXPECT_FALSE(step.Offer(7, 3, w.data(), 5, err));
  EXPECT_EQ(err.str().rfind("wall 12 cell 3 point 1 step 5: the wall's laws give Nv = ", 0), 0u) << err.str();
  w = Loading(0, -ClC(2), 0);
  w[2] = std::nan("");
  EXPECT_FALSE(step.Offer(7, 3, w.data(), 5, err));
  EXPECT_EQ(err.str(), "wall 12 cell 3 point 0 step 5: a value that is not finite");
}

namespace {

// The cantilever walls of the engine's tests, pushed, recorded step by step.
struct PushedWall {
  CantileverWall wall;
  FrRecorder rec;
  CcxWallPanel panel;
  double lambda = 0;   // the push's force at the last step
  PushedWall(double H, double target, int steps) : wall(H, WallLaws()) {
    FrAnalysis an(wall.s);
    FrResults res;
    std::string why;
    EXPECT_TRUE(an.Pushover({wall.lateral, wall.top, 0, target, steps}, res, why,
                            [&](const FrStepInfo&) { rec.Record(wall.s); }))
        << why;
    if (!res.steps.empty()) lambda = res.steps.back().dLambda;
    std::array<FrShellData, kCcxWallCells> cells;
    for (int c = 0; c < kCcxWallCells; ++c) cells[(size_t)c] = wall.data[(size_t)c];
    CString err;
    EXPECT_TRUE(panel.Make(12, "1F", cells, err)) << err.str();
  }
  // Step k's nodal forces and `w` values of the cells (the wall's elements).
  void At(size_t k, std::array<const double*, kCcxWallCells>& f, std::array<const double*, kCcxWallCells>& w) const {
    for (int c = 0; c < kCcxWallCells; ++c) {
      f[(size_t)c] = rec.Steps()[k].forces[(size_t)c].data();
      w[(size_t)c] = rec.Steps()[k].cells[(size_t)c].data();
    }
  }
};

FrWallHinge FixtureHinge() {
  const WallLaws l;
  FrWallHinge h = Hinge();
  h.concrete = l.c;
  h.steelH = h.steelV = l.s;
  h.shear = l.v;
  h.t = kWallT;
  h.aH = l.aH;
  h.aV = l.aV;
  return h;
}

}  // namespace

// A slender wall pushed to its capacity and a squat one to its shear
// strength: at every step both cuts of the panel meet its cells' forces and
// the engine's record replays through the wall's laws; an edited record is
// refused naming the wall, story, cut and step.
TEST(CcxWallCells, CantileverCutsMeetTheCells) {
  for (const auto& [H, target, steps] : {std::tuple{8.0, 0.3, 100}, std::tuple{1.0, 0.02, 40}}) {
    const PushedWall p(H, target, steps);
    ASSERT_FALSE(p.rec.Steps().empty());
    CcxWallCellsStep replay(true);
    CString err;
    ASSERT_TRUE(replay.AddWall(5, 12, FixtureHinge(), err)) << err.str();
    double worst = 0;
    for (size_t k = 0; k < p.rec.Steps().size(); ++k) {
      std::array<const double*, kCcxWallCells> f, w;
      p.At(k, f, w);
      for (int c = 0; c < kCcxWallCells; ++c) ASSERT_TRUE(replay.Offer(5, c, w[(size_t)c], k, err)) << err.str();
      const std::string at = "step " + std::to_string(k);
      ASSERT_TRUE(p.panel.Check(f, w, at.c_str(), err)) << "H " << H << ": " << err.str();
      CcxWallCut cuts[2];
      p.panel.Cuts(f, w, cuts);
      for (const CcxWallCut& c : cuts) {
        // The cells' integrals are the element's statics for V and N.
        EXPECT_NEAR(c.cells.V, c.membrane.V, 1e-9 * c.scale.V);
        EXPECT_NEAR(c.cells.N, c.membrane.N, 1e-9 * c.scale.N);
        if (c.nodes.V != 0) worst = std::max(worst, std::fabs(c.penalty.V / c.nodes.V));
      }
    }
    EXPECT_LT(replay.WorstMiss(), 1e-6);
    // The drilling penalty's share of the shear at a cut.
    EXPECT_LT(worst, 0.078);
    EXPECT_GT(worst, 0.01);

    // The shells' cuts by statics: the push's force lambda along the wall
    // at its top, its moment about each row's mid-height centre (the
    // normal h x v is -Y here, so a push along +X turns it negative).
    std::array<const double*, kCcxWallCells> f, w;
    const size_t last = p.rec.Steps().size() - 1;
    p.At(last, f, w);
    CcxWallCut cuts[2];
    p.panel.Cuts(f, w, cuts);
    const double lambda = p.lambda;
    for (int row = 0; row < 2; ++row) {
      EXPECT_NEAR(cuts[row].nodes.V, lambda, 1e-6 * lambda);
      EXPECT_NEAR(cuts[row].nodes.N, 0, 1e-6 * lambda);
      EXPECT_NEAR(cuts[row].nodes.M, -lambda * H * (row ? 0.25 : 0.75), 1e-6 * lambda * H);
    }

    // One bottom cell's vertical force edited at one point by a thousandth
    // of the cut's scale of N.
    std::vector<double> edited(w[1], w[1] + 24);
    edited[4] += 1e-3 * cuts[0].scale.N;
    w[1] = edited.data();
    const std::string at = "step " + std::to_string(last);
    EXPECT_FALSE(p.panel.Check(f, w, at.c_str(), err));
    EXPECT_EQ(err.str().rfind("wall 12, story 1F, bottom cut, " + at + ": the cells' axial force ", 0), 0u)
        << err.str();
  }
}
