// Cantilever walls whose cells follow a wall's laws (FrWallCell in each
// shell), pushed at a rigid top, against what is worked by hand: at every
// step the moment the cells' vertical forces make about the wall's centre at
// the lowest Gauss row equals the applied moment there (so the cracking and
// the yield moments are the cells' sums), a slender wall levels off at its
// section's capacity (bars yielded both ways, concrete on its plateau), a
// squat one at its shear strength (its record holding each cell's strains
// and forces), and a cell unloads as its laws say.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "FrAnalysis.h"
#include "FrRecorder.h"
#include "FrShell.h"
#include "FrWallCell.h"
#include "FrWallFixtures.h"

using namespace frtest;

namespace {

constexpr double kB = kWallB, kT = kWallT;
constexpr int kNx = kWallNx, kNz = kWallNz;
using Laws = WallLaws;

std::unique_ptr<FrShell> CellShell(int key, const std::array<int, 4>& nodes, const std::array<FrVec3, 4>& x,
                                   const Laws& l) {
  return WallCellShell(WallShellData(key, nodes, x), l);
}

struct Wall : CantileverWall {
  using CantileverWall::CantileverWall;

  // The moment of the lowest Gauss row's vertical forces about the wall's
  // centre (each point stands for half its cell's width), and the height it
  // stands for: the bottom cells' mid-height, since a cell's vertical strain
  // does not vary up it (its bilinear field's d/dz is a function of x).
  // FrShell's Gauss points run (-,-), (+,-), (+,+), (-,+).
  double RowMoment(double& z) const {
    const double g = 1 / std::sqrt(3.0), b = kB / kNx;
    z = 0.5 * H / kNz;
    double m = 0;
    for (int i = 0; i < kNx; ++i)
      for (int p = 0; p < 2; ++p) {
        const double x = b * (i + 0.5 + (p ? 0.5 : -0.5) * g) - 0.5 * kB;
        m += cells[i]->WallForces(p)(1) * 0.5 * b * x;
      }
    return m;
  }
};

}  // namespace

TEST(FrWallCells, SlenderWallLevelsOffAtItsSectionsCapacity) {
  const Laws l;
  Wall w(8, l);
  FrAnalysis an(w.s);
  FrResults res;
  std::string err;
  double worst = 0, mLast = 0, zRow = 0;
  ASSERT_TRUE(an.Pushover(
      {w.lateral, w.top, 0, 0.3, 100}, res, err, [&](const FrStepInfo& info) {
        const double m = w.RowMoment(zRow);
        // The cells pull at x < 0 when the top moves +X: the wall's moment
        // about +Y is the negative of their lever sum.
        const double applied = info.step.dLambda * (w.H - zRow);
        worst = std::max(worst, std::abs(-m - applied));
        mLast = -m;
      }))
      << err;
  // Capacity by hand: of the eight fibres (Gauss points across), the two
  // at the compression edge carry fck t + aV fy, the six others aV fy in
  // tension, each over half a cell (0.5 m), at x = +-(1.5 + s), +-(0.5 + s)
  // and so on, s = 0.5 / sqrt 3 measured from each cell's centre.
  const double g = 0.5 / std::sqrt(3.0), f = l.aV * l.s.fy * 0.5, fc = (l.c.fck * kT + l.aV * l.s.fy) * 0.5;
  const double xs[8] = {-1.5 - g, -1.5 + g, -0.5 - g, -0.5 + g, 0.5 - g, 0.5 + g, 1.5 - g, 1.5 + g};
  double mp = 0;
  for (int k = 0; k < 8; ++k) mp += k < 6 ? f * -xs[k] : fc * xs[k];
  EXPECT_LT(worst, 0.01 * mp);
  EXPECT_NEAR(mLast, mp, 0.01 * mp);
  EXPECT_NEAR(res.steps.back().dLambda * (w.H - zRow), mp, 0.01 * mp);
}

// Squat, the wall's shear strength governs: its base shear levels off at
// tau2 t B (its flexural capacity is five times that), every bottom cell
// past the second branch.
TEST(FrWallCells, SquatWallLevelsOffAtItsShearStrength) {
  const Laws l;
  Wall w(1.0, l);
  FrAnalysis an(w.s);
  FrResults res;
  std::string err;
  FrRecorder rec;
  ASSERT_TRUE(an.Pushover({w.lateral, w.top, 0, 0.02, 40}, res, err, [&](const FrStepInfo&) { rec.Record(w.s); }))
      << err;
  const double vMax = l.v.tau2 * kT * kB;
  EXPECT_NEAR(res.steps.back().dLambda, vMax, 0.01 * vMax);
  for (const FrStepResult& st : res.steps) EXPECT_LT(st.dLambda, vMax * (1 + 1e-9));
  for (int i = 0; i < kNx; ++i)
    for (int g = 0; g < 4; ++g) EXPECT_GT(std::abs(w.cells[i]->WallStrains(g)(2)), l.v.gamma2) << i << " " << g;

  // The record's last step: a "w" line per cell, its Gauss points' wall
  // strains and forces as the cells hold them.
  const std::string text = FrRecorderText(w.s, rec);
  const size_t last = text.rfind("step " + std::to_string(res.steps.size() - 1) + "\n");
  ASSERT_NE(last, std::string::npos);
  std::istringstream in(text.substr(last));
  int seen = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("w ", 0) != 0) continue;
    std::istringstream ls(line.substr(2));
    int e = -1;
    ls >> e;
    ASSERT_GE(e, 0);
    ASSERT_LT(e, (int)w.cells.size());
    for (int g = 0; g < 4; ++g)
      for (int k = 0; k < 6; ++k) {
        double v = 0;
        ASSERT_TRUE(ls >> v);
        const double want = k < 3 ? w.cells[e]->WallStrains(g)(k) : w.cells[e]->WallForces(g)(k - 3);
        EXPECT_NEAR(v, want, 1e-7 * std::abs(want) + 1e-300) << e << " " << g << " " << k;   // 8 digits
      }
    double extra = 0;
    EXPECT_FALSE(ls >> extra);
    ++seen;
  }
  EXPECT_EQ(seen, kNx * kNz);
}

// One cell sheared back and forth (u = gamma z: a uniform shear strain in a
// bilinear cell): its shear force follows the shear law's loops as stated,
// up the first branch, on to the second, back to the origin along the
// secant of the largest excursion, and to the other side; commit and
// revert carry the laws' state with the element's.
TEST(FrWallCells, CellShearedBackAndForthFollowsItsLaw) {
  const Laws l;
  const std::array<FrVec3, 4> corners = {FrVec3(0, 0, 0), FrVec3(1, 0, 0), FrVec3(1, 0, 1), FrVec3(0, 0, 1)};
  auto sh = CellShell(9, {0, 1, 2, 3}, corners, l);
  ASSERT_TRUE(sh);
  const double G2 = (l.v.tau2 - l.v.tau1) / (l.v.gamma2 - l.v.gamma1);
  const double gp = l.v.gamma1 + 0.5 * (l.v.gamma2 - l.v.gamma1), tp = l.v.tau1 + G2 * (gp - l.v.gamma1);
  struct Step {
    double gamma, tau;   // by hand
  };
  const Step path[] = {
      {0.5 * l.v.gamma1, 0.5 * l.v.tau1},   // first branch
      {gp, tp},                             // on the second
      {0.5 * gp, 0.5 * tp},                 // back along the secant to (gp, tp)
      {0, 0},                               // at the origin: no residual strain
      {-0.5 * l.v.gamma1, -0.5 * l.v.tau1}, // the other side, not yet past gamma1
      {0.25 * gp, 0.25 * tp},               // reloading toward the largest excursion
  };
  Eigen::VectorXd u = Eigen::VectorXd::Zero(24), f;
  for (const Step& s : path) {
    // u_x = gamma z at the top corners; the drilling rotations follow the
    // continuum's, gamma / 2 about +Y (the wall's normal) everywhere.
    for (int n = 0; n < 4; ++n) {
      u(6 * n) = s.gamma * corners[n].z();
      u(6 * n + 4) = 0.5 * s.gamma;
    }
    ASSERT_TRUE(sh->Trial(u, f, nullptr));
    sh->Commit();
    for (int g = 0; g < 4; ++g) {
      EXPECT_NEAR(std::abs(sh->WallStrains(g)(2)), std::abs(s.gamma), 1e-12);
      EXPECT_NEAR(std::abs(sh->WallForces(g)(2)), std::abs(s.tau) * kT, 1e-6 * l.v.tau1 * kT) << s.gamma;
    }
  }
  // A trial far out, reverted, leaves no trace.
  for (int n = 0; n < 4; ++n) u(6 * n) = 10 * l.v.gamma2 * corners[n].z();
  ASSERT_TRUE(sh->Trial(u, f, nullptr));
  sh->Revert();
  for (int n = 0; n < 4; ++n) {
    u(6 * n) = 0.25 * gp * corners[n].z();
    u(6 * n + 4) = 0.125 * gp;
  }
  ASSERT_TRUE(sh->Trial(u, f, nullptr));
  sh->Commit();
  EXPECT_NEAR(std::abs(sh->WallForces(0)(2)), 0.25 * tp * kT, 1e-6 * l.v.tau1 * kT);
}
