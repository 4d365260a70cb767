// The nonlinear results' mechanics without the solver: a member's stations
// from its centre (on the L-frame fixture's real section forces, and on
// printed values whose shears drift as next to a yielded element), the
// stations' translations from the elements' shape functions, the running
// peaks of a history and its reactions' total, the capacity curve from the
// gravity state, and link forces in the links' axes.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "CPostResults.h"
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

// Cantilevers of three three-node beams, fixed at 0, loaded at the tip
// (axis length 3 m): the stresses the solver printed at the first eight
// integration points of the second (elastic) element, from 1 to 2 m.
struct GaussCase {
  const char* name;
  CcxVec t, n1;          // axis, the section card's direction 1
  double d1, d2;         // sides along n1 and n2
  CcxVec force, moment;  // at the tip
  double points[8][6];
};

const GaussCase kGaussCases[] = {
    // Along X, 0.3 x 0.5 m; the first element plastic (250 MPa) and yielded
    // through its depth, so the section forces the solver extrapolates to
    // the nodes there stray (its own eight points give Vy 1490 kN).
    {"yielded next door", {1, 0, 0}, {0, 0, 1}, 0.3, 0.5, {300, 1450, 200}, {0, 0, 0},
     {{1.492725E+05, -1.579833E+04, -6.557141E+03, 9.283755E+03, 1.775902E+03, 4.892517E+03},
      {1.017897E+05, 7.263067E+02, -1.377718E+02, 9.730757E+03, 1.457569E+03, 5.912161E+02},
      {-9.019562E+04, 1.120668E+04, -2.317337E+03, 9.989638E+03, 7.909833E+02, 2.034456E+03},
      {-6.049053E+04, -1.587005E+03, 1.916446E+02, 9.626173E+03, 1.596137E+03, 4.412040E+02},
      {9.431203E+04, -1.101583E+04, 2.554658E+03, 9.935177E+03, 8.548004E+02, -2.063888E+03},
      {6.446157E+04, 1.129971E+03, -4.443809E+02, 1.025196E+04, 1.223255E+03, -4.166367E+02},
      {-1.453889E+05, 1.572177E+04, 6.495306E+03, 9.458096E+03, 1.911647E+03, -4.949126E+03},
      {-9.776070E+04, -1.147348E+03, -7.706907E+01, 9.057777E+03, 1.056372E+03, -5.798642E+02}}},
    // Along the space diagonal, 0.4 x 0.7 m, elastic, a tip force along all
    // three axes.
    {"skew", {1, 1, 1}, {0, 0, 1}, 0.4, 0.7, {120, -70, 300}, {0, 0, 0},
     {{3.235940E+03, 2.907621E+03, -1.017398E+03, 2.589046E+03, 3.857466E+03, 4.335088E+03},
      {1.549759E+03, 3.023658E+02, 5.365757E+03, 1.432843E+03, 2.463152E+03, 1.881758E+03},
      {5.937078E+03, 4.945963E+03, 1.778006E+03, 5.801239E+03, 7.731699E+03, 6.222870E+03},
      {3.029823E+03, 2.789969E+03, 7.262111E+03, 3.279902E+03, 4.238363E+03, 3.956364E+03},
      {-5.736080E+03, -6.031284E+03, -3.521293E+03, -7.840181E+03, -4.645329E+03, -3.791429E+03},
      {-2.596808E+03, -3.419057E+03, -3.432862E+03, -2.807296E+03, -4.043583E+03, -4.275276E+03},
      {-2.712178E+03, -4.231727E+03, -8.098706E+02, -4.585997E+03, -6.634729E+02, -2.053260E+03},
      {-6.160332E+02, -1.440724E+03, -1.527947E+03, -9.645163E+02, -1.996377E+03, -2.468384E+03}}},
};

TEST(NlResults, GaussPointsOfAnElasticElementCarryTheLoadsBeyondIt) {
  auto unit = [](CcxVec v) {
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return CcxVec{v[0] / n, v[1] / n, v[2] / n};
  };
  auto cross = [](const CcxVec& a, const CcxVec& b) {
    return CcxVec{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  auto dot = [](const CcxVec& a, const CcxVec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  for (const GaussCase& c : kGaussCases) {
    SCOPED_TRACE(c.name);
    CcxFrame f;
    f.t = f.x = unit(c.t);
    const double along = dot(c.n1, f.t);
    f.n1 = f.y = unit({c.n1[0] - along * f.t[0], c.n1[1] - along * f.t[1], c.n1[2] - along * f.t[2]});
    f.n2 = f.z = cross(f.t, f.n1);
    f.d1 = c.d1;
    f.d2 = c.d2;
    std::vector<std::array<double, 6>> points;
    for (const auto& p : c.points) points.push_back({p[0], p[1], p[2], p[3], p[4], p[5]});
    std::array<std::array<double, 6>, 2> st;
    ASSERT_TRUE(CcxGaussStations(f, points, st));
    // What the tip loads put on the section at the station s (m along the
    // axis): the force, and the moment carried back from the tip.
    for (int k = 0; k < 2; ++k) {
      const double s = 1.5 + (k ? 0.5 : -0.5) / std::sqrt(3.0);
      const CcxVec arm{(3 - s) * f.t[0], (3 - s) * f.t[1], (3 - s) * f.t[2]};
      const CcxVec turn = cross(arm, c.force);
      const CcxVec m{c.moment[0] + turn[0], c.moment[1] + turn[1], c.moment[2] + turn[2]};
      const double expect[6] = {dot(c.force, f.x), dot(c.force, f.y), dot(c.force, f.z),
                                dot(m, f.x),       dot(m, f.y),       dot(m, f.z)};
      for (int v = 0; v < 6; ++v) EXPECT_NEAR(st[(size_t)k][(size_t)v], expect[v], 0.05) << "station " << k << " value " << v;
    }
  }
  // Fewer than the eight points: nothing to integrate.
  CcxFrame f;
  std::array<std::array<double, 6>, 2> st;
  EXPECT_FALSE(CcxGaussStations(f, std::vector<std::array<double, 6>>(7), st));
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

// A link's global forces in its own axes, as a member's stations hold
// them: x from i to j, y and z as a member of that direction has them
// (vertical: z along global X, y = z x x). A link whose i end is on top and whose j
// part pushes it up carries a compression; a link along Y carries the push
// along it as its N.
TEST(NlResults, LinkForcesTurnIntoTheLinksAxes) {
  struct Case {
    const char* what;
    CcxVec pi, pj;
    std::array<double, 3> force, moment;   // global, the same at both ends for the test
    std::array<double, 3> n, m;            // N, Vy, Vz and T, My, Mz
  } cases[] = {
      {"down", {32, 15, -4.5}, {32, 15, -5.5}, {-20, -0.4, 6644}, {-0.6, -101, 1.25}, {-6644, -0.4, -20},
       {-1.25, -101, -0.6}},
      {"up", {0, 0, 0}, {0, 0, 3}, {5, 7, 100}, {1, 2, 3}, {100, -7, 5}, {3, -2, 1}},
      {"along Y", {0, 0, 0}, {0, 4, 0}, {5, 7, 100}, {1, 2, 3}, {7, -5, 100}, {2, -1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<double, 12> g{};
    for (int end = 0; end < 2; ++end)
      for (int d = 0; d < 3; ++d) {
        g[(size_t)(6 * end + d)] = c.force[(size_t)d];
        g[(size_t)(6 * end + 3 + d)] = c.moment[(size_t)d];
      }
    const std::array<double, 12> l = CcxLinkToLocal(c.pi, c.pj, g);
    for (int end = 0; end < 2; ++end)
      for (int d = 0; d < 3; ++d) {
        EXPECT_NEAR(l[(size_t)(6 * end + d)], c.n[(size_t)d], 1e-9) << "end " << end << " force " << d;
        EXPECT_NEAR(l[(size_t)(6 * end + 3 + d)], c.m[(size_t)d], 1e-9) << "end " << end << " moment " << d;
      }
  }
}

// A pushover's curve is measured from the gravity state: PO-Y's whole
// state carries the gravity step's 27 kN and its sway of +1.19 mm along Y,
// from which the secant stiffness falls (106,243, then 104,462 kN/m) where
// the whole state's would rise. A curve that stiffens, a roof that stands
// still or a base shear off the applied load is refused, naming the step.
TEST(NlResults, TheCapacityCurveIsMeasuredFromTheGravityState) {
  const double gShear = 27.0, gRoof = 0.00119;
  struct Step {
    int n;
    double dShear, dRoof, dApplied;
  };
  const Step steps[] = {{1, gShear + 653.6, gRoof + 0.006152, 653.6}, {2, gShear + 1307.2, gRoof + 0.012514, 1307.2}};
  CcxNlCurve curve(gShear, gRoof);
  CString err;
  for (const Step& s : steps) ASSERT_TRUE(curve.Add(s.n, s.dShear, s.dRoof, s.dApplied, err)) << err.str();
  ASSERT_EQ(curve.Points().size(), 2u);
  EXPECT_EQ(curve.Points()[0], (DBPostCurvePoint{1, 653.6, 0.006152}));
  EXPECT_EQ(curve.Points()[1], (DBPostCurvePoint{2, 1307.2, 0.012514}));
  EXPECT_NEAR(curve.FirstSecant(), 106242, 1);
  EXPECT_NEAR(curve.Secant(), 104459, 1);

  struct Bad {
    const char* what;
    Step step;
    const char* why;
  } bad[] = {
      {"stiffens", {3, gShear + 1960.8, gRoof + 0.0186, 1960.8}, "step 3: the secant stiffness 105419 rises (step 2: "},
      {"stands still", {3, gShear + 1960.8, gRoof + 0.012514, 1960.8}, "step 3: the roof displacement 0.012514 does not grow"},
      {"off the load", {3, 1960.8, gRoof + 0.0195, 1960.8}, "step 3: the base shear 1933.8 differs from the applied lateral load 1960.8"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    CcxNlCurve c(gShear, gRoof);
    for (const Step& s : steps) ASSERT_TRUE(c.Add(s.n, s.dShear, s.dRoof, s.dApplied, err));
    EXPECT_FALSE(c.Add(b.step.n, b.step.dShear, b.step.dRoof, b.step.dApplied, err));
    EXPECT_NE(err.str().find(b.why), std::string::npos) << err.str();
  }
}

// A history stores the peaks of the supports' total over time as the case's
// sum row, with their times, as a linear history does: the history
// reaction view's summation block reads them.
TEST(NlResults, AHistoryKeepsThePeaksOfItsReactionsTotal) {
  CcxNlPeaks total;
  const double a[6] = {5495.5, 1, 90000, 0, 0, 0}, b[6] = {-2809.5, -1, 90100, 0, 0, 0};
  total.Offer(a, 6, 0.9);
  total.Offer(b, 6, 1.1);
  DBPostCase pc;
  CcxNlStoreReactionSum(total, pc);
  DBPostRow sum;
  ASSERT_TRUE(DBPostReactionSum(pc, sum));
  EXPECT_EQ(sum.max[0], 5495.5);
  EXPECT_EQ(sum.tmax[0], 0.9);
  EXPECT_EQ(sum.min[0], -2809.5);
  EXPECT_EQ(sum.tmin[0], 1.1);
  EXPECT_EQ(sum.max[2], 90100);
}
