// The nonlinear results' mechanics without the solver: a member's stations
// from its centre (on the L-frame fixture's real section forces, and on
// printed values whose shears drift as next to a yielded element), the
// stations' translations from the elements' shape functions, and the
// running peaks of a history.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "CcxDeckNl.h"
#include "CcxFixtureText.h"
#include "CcxFrd.h"
#include "CcxMemberForces.h"
#include "CcxNlResults.h"
#include "CcxTestFrames.h"

namespace {

// The section values the solver would print for local values v (N, Vy, Vz,
// T, My, Mz) of frame f.
std::vector<double> Printed(const CcxFrame& f, const std::array<double, 6>& v) {
  CcxVec force{}, moment{};
  for (int d = 0; d < 3; ++d) {
    force[d] = v[0] * f.x[d] + v[1] * f.y[d] + v[2] * f.z[d];
    moment[d] = v[3] * f.x[d] + v[4] * f.y[d] + v[5] * f.z[d];
  }
  auto dot = [](const CcxVec& a, const CcxVec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  return {dot(force, f.n1), dot(force, f.n2), dot(force, f.t), dot(moment, f.t), dot(moment, f.n1), dot(moment, f.n2)};
}

TEST(NlResults, TheCentreOfAnElasticMemberGivesTheLinearStations) {
  // The L-frame fixture (eight elements a member): its elastic forces read
  // at the elastic elements' middles give the linear tool's stations.
  const std::vector<CcxFrame> frames = CcxTestLFrame();
  std::istringstream in(CcxFixtureText("ccx-lframe.frd"));
  std::vector<CcxFrdBlock> blocks;
  CString err;
  ASSERT_TRUE(CcxReadFrd(in, blocks, err)) << err.GetString();
  ASSERT_FALSE(blocks.empty());
  std::vector<CcxStations> fit(2);
  for (size_t i = 0; i < frames.size(); ++i) {
    CcxStations linear;
    double residual = -1;
    ASSERT_TRUE(CcxFrameStations(frames[i], blocks[0].rows, linear, err)) << err.GetString();
    ASSERT_TRUE(CcxNlFitFrame(frames[i], CcxNlForceNodes(), blocks[0].rows, fit[i], residual, err)) << err.GetString();
    double big = 0;
    for (double v : linear) big = std::max(big, std::fabs(v));
    for (int v = 0; v < 54; ++v) EXPECT_NEAR(fit[i][v], linear[v], 2e-3 * big) << "member " << i + 1 << " value " << v;
    EXPECT_GE(residual, 0);
    EXPECT_LT(residual, 0.2);
  }
  // The joints balance the loads within the elastic tolerance.
  CcxStaticCase c;
  c.strName = "L";
  c.loads[2] = {5, 0, -20};
  c.loads[3] = {1, 2, -10};
  EXPECT_TRUE(CcxCheckJoints(frames, fit, c, {1}, err)) << err.GetString();
}

TEST(NlResults, ShearsDriftingAwayFromTheCentreShowInTheResidualOnly) {
  // A 4 m member along x carrying N = 12, T = 3 and My from 20 (i) to -60
  // (j): Vz = dMy/dx = -20 at every station. The printed shears drift away
  // from the centre as next to a yielded element; the centre holds.
  const CcxFrame f = CcxTestFrame(7, 1, 2, 101, {1, 0, 0}, {0, 0, 1}, 4.0);
  std::map<int, std::vector<double>> rows;
  for (int i = 1; i < 16; ++i) {
    const double x = i / 16.0;
    rows[f.nodes[i]] = Printed(f, {12, 0, -20 + 8 * std::sin(7 * (x - 0.5)), 3, 20 - 80 * x, 0});
  }
  CcxStations st;
  double residual = 0;
  CString err;
  ASSERT_TRUE(CcxNlFitFrame(f, CcxNlForceNodes(), rows, st, residual, err)) << err.GetString();
  for (int k = 0; k <= 8; ++k) {
    EXPECT_NEAR(st[6 * k + 0], 12, 1e-9);
    EXPECT_NEAR(st[6 * k + 2], -20, 1e-9) << "station " << k;
    EXPECT_NEAR(st[6 * k + 3], 3, 1e-9);
    EXPECT_NEAR(st[6 * k + 4], 20 - 10.0 * k, 1e-9) << "station " << k;
  }
  double drift = 0;
  for (int i : CcxNlForceNodes()) drift = std::max(drift, std::fabs(8 * std::sin(7 * (i / 16.0 - 0.5))));
  EXPECT_GT(drift, 7);
  EXPECT_NEAR(residual, drift, 1e-9);

  // A node without section forces is named.
  rows.erase(f.nodes[8]);
  EXPECT_FALSE(CcxNlFitFrame(f, CcxNlForceNodes(), rows, st, residual, err));
  EXPECT_NE(std::string(err.GetString()).find("member 7: no section forces at its node " + std::to_string(f.nodes[8])),
            std::string::npos)
      << err.GetString();
}

TEST(NlResults, StationTranslationsFollowTheElementsShapeFunctions) {
  // A quadratic field along each element is what three-node beams hold:
  // the stations between the kept nodes read it exactly.
  const CcxFrame f = CcxTestFrame(1, 1, 2, 101, {1, 0, 0}, {0, 0, 1}, 8.0);
  auto field = [](int i) {
    const double x = i / 16.0;
    return CcxVec{0.01 * x + 0.3 * x * x, -0.02 * x * x, 0.001 * x};
  };
  std::map<int, CcxVec> u;
  for (int i : CcxNlStationNodes()) u[f.nodes[i]] = field(i);
  for (int k = 0; k <= 8; ++k) {
    const CcxVec got = CcxNlStationTranslation(f, k, u);
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(got[d], field(2 * k)[d], 1e-12) << "station " << k << " direction " << d;
  }
}

TEST(NlResults, PeaksKeepTheirFirstTimes) {
  CcxNlPeaks p;
  const double a[] = {1, -2}, b[] = {3, -2}, c[] = {3, -5}, d[] = {-1, 0};
  p.Offer(a, 2, 0.1);
  p.Offer(b, 2, 0.2);
  p.Offer(c, 2, 0.3);
  p.Offer(d, 2, 0.4);
  EXPECT_EQ(p.max, (std::vector<double>{3, 0}));
  EXPECT_EQ(p.tmax, (std::vector<double>{0.2, 0.4}));
  EXPECT_EQ(p.min, (std::vector<double>{-1, -5}));
  EXPECT_EQ(p.tmin, (std::vector<double>{0.4, 0.3}));
}

}  // namespace

TEST(NlResults, NodeMotionByCentralDifferencesFromRest) {
  // X displacement t^3 at 0.1 s samples: velocities (0, 0.04, 0.13, 0.28,
  // backward 0.37), accelerations from those (0, 0.65, 1.2, 1.2, 0.9), the
  // ground's added along X for the absolute ones.
  CcxSeries d(5);
  std::vector<double> times, ground = {0, 1, 0, -1, 0};
  for (int k = 0; k < 5; ++k) {
    const double t = 0.1 * k;
    d[(size_t)k][0] = t * t * t;
    times.push_back(t);
  }
  const CcxNlMotion m = CcxNlNodeMotion(d, times, ground, 0, 0.1);
  EXPECT_NEAR(m.velo.max[0], 0.37, 1e-12);
  EXPECT_DOUBLE_EQ(m.velo.tmax[0], 0.4);
  EXPECT_EQ(m.velo.min[0], 0.0);
  EXPECT_EQ(m.velo.tmin[0], 0.0);
  EXPECT_NEAR(m.raccl.max[0], 1.2, 1e-12);
  EXPECT_EQ(m.raccl.min[0], 0.0);
  EXPECT_NEAR(m.accl.max[0], 1.65, 1e-12);
  EXPECT_DOUBLE_EQ(m.accl.tmax[0], 0.1);
  EXPECT_NEAR(m.accl.min[0], 0.0, 1e-12);
  // Nothing along Y, and the ground acts along X only.
  EXPECT_EQ(m.accl.max[1], 0.0);
  EXPECT_EQ(m.accl.min[1], 0.0);
}
