// The linear histories by modal superposition: one mode against the closed
// form, and the sum of the sample's modes against the solver's own
// modal-dynamic histories of the same deck.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "CcxHistory.h"
#include "CcxModalHistory.h"
#include "CcxResults.h"

namespace {

// A damped oscillator of unit mass from rest under p(t) = p0 + r t: the
// closed forms of a suddenly applied constant force and of a ramp.
struct Closed {
  double w, z;
  double Step(double t, bool bRate) const {   // per unit of p0
    const double sq = std::sqrt(1 - z * z), wd = w * sq, e = std::exp(-z * w * t);
    if (bRate) return e * w / sq * std::sin(wd * t) / (w * w);
    return (1 - e * (std::cos(wd * t) + z / sq * std::sin(wd * t))) / (w * w);
  }
  double Ramp(double t, bool bRate) const {   // per unit of r
    const double sq = std::sqrt(1 - z * z), wd = w * sq, e = std::exp(-z * w * t);
    if (bRate) return (1 - e * (std::cos(wd * t) + z / sq * std::sin(wd * t))) / (w * w);
    return (t - 2 * z / w + e * (2 * z / w * std::cos(wd * t) + (2 * z * z - 1) / wd * std::sin(wd * t))) / (w * w);
  }
};

}  // namespace

TEST(ModalHistory, OneModeFollowsTheClosedFormOfAStepAndARamp) {
  struct Case {
    double w, z, dt, p0, r;
  } cases[] = {
      {2 * M_PI / 1.5, 0.05, 0.02, 1.0, 0.0},    // a building's first mode, a step
      {2 * M_PI / 1.5, 0.05, 0.02, 0.0, 3.0},    // the same, a ramp
      {2 * M_PI / 0.05, 0.05, 0.02, 2.0, -1.5},  // a stiff mode, far shorter than the step
      {5.0, 0.0, 0.1, 1.0, 1.0},                 // undamped
      {1.0, 0.9, 0.5, -4.0, 0.25},               // heavily damped, long steps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "omega " << c.w << ", zeta " << c.z << ", dt " << c.dt);
    std::vector<double> p(400);
    for (size_t k = 0; k < p.size(); ++k) p[k] = c.p0 + c.r * k * c.dt;
    const CcxModeSeries s = CcxIntegrateMode(c.w, c.z, c.dt, p);
    ASSERT_EQ(s.q.size(), p.size());
    const Closed f{c.w, c.z};
    const double scale = (std::fabs(c.p0) + std::fabs(c.r) * p.size() * c.dt) / (c.w * c.w);
    for (size_t k = 0; k < p.size(); ++k) {
      const double t = k * c.dt;
      EXPECT_NEAR(s.q[k], c.p0 * f.Step(t, false) + c.r * f.Ramp(t, false), 1e-10 * scale) << "q at " << t;
      EXPECT_NEAR(s.qd[k], c.p0 * f.Step(t, true) + c.r * f.Ramp(t, true), 1e-10 * scale * c.w) << "q' at " << t;
    }
  }
}

TEST(ModalHistory, WhatIsNoDampedOscillatorIsRefused) {
  const std::vector<double> p{0, 1, 2};
  for (auto [w, z, dt] : {std::tuple{0.0, 0.05, 0.02}, {-1.0, 0.05, 0.02}, {3.0, 1.0, 0.02}, {3.0, -0.1, 0.02},
                          {3.0, 0.05, 0.0}, {NAN, 0.05, 0.02}})
    EXPECT_TRUE(CcxIntegrateMode(w, z, dt, p).q.empty()) << w << " " << z << " " << dt;
}

namespace {

// The solver's own modal-dynamic histories of the sample's linear decks as
// they stood before the floors were tied (tests/fixtures/modal-dynamic/):
// the frequency step's printed output (modes.dat), each deck's history
// loads (loads-THX.txt: node, direction, -mass), the printed histories of
// a few nodes and supports at every output time (solver-THX.dat) and the
// peaks of every node's and support's printed series with their outputs,
// and of the supports' total (solver-THX-peaks.txt: kind, node, component,
// max, its output, min, its output).
std::string FixturePath(const std::string& name) { return std::string(ZYN_FIXTURE_DIR) + "/modal-dynamic/" + name; }

CcxDat ReadDatFile(const std::string& path) {
  std::ifstream in(path);
  CcxDat dat;
  CString err;
  EXPECT_TRUE(in && CcxReadDat(in, dat, err)) << path << ": " << err.str();
  return dat;
}

struct Peak {
  double max = -1e300, min = 1e300;
  int kmax = 0, kmin = 0;
};

}  // namespace

// The histories summed from the modes are the solver's, peak by peak and
// time by time, within kModalTolerance of each quantity's largest value:
// the shapes and the support forces reach the sum as printed, to seven
// digits.
TEST(ModalHistory, TheModesSumToTheSolversModalDynamicHistories) {
  constexpr double kModalTolerance = 1e-5;
  const CcxDat linear = ReadDatFile(FixturePath("modes.dat"));
  ASSERT_EQ(linear.modes.size(), 12u);
  const double dt = CcxGroundMotion::kStep;
  for (int h = 0; h < 2; ++h) {
    const std::string name = h ? "THY" : "THX";
    SCOPED_TRACE(name);
    std::map<int, double> masses;
    std::ifstream loads(FixturePath("loads-" + name + ".txt"));
    for (std::string line; std::getline(loads, line);) {
      int node = 0, dir = 0;
      double f = 0;
      if (std::sscanf(line.c_str(), "%d, %d, %lf", &node, &dir, &f) == 3) {
        ASSERT_EQ(dir, h + 1);
        masses[node] = -f;
      }
    }
    ASSERT_FALSE(masses.empty());
    const CcxDat solver = ReadDatFile(FixturePath("solver-" + name + ".dat"));
    ASSERT_EQ(solver.blocks.size(), 3u * CcxGroundMotion::Count());
    const size_t nStatic = (size_t)std::lround(solver.blocks.front().dTime - dt);
    std::string text;
    CString err;
    ASSERT_TRUE(CcxModalHistoryText(masses, nStatic, linear, h, text, err)) << err.str();
    std::istringstream in(text);
    CcxDat tool;
    ASSERT_TRUE(CcxReadDat(in, tool, err)) << err.str();
    ASSERT_EQ(tool.blocks.size(), solver.blocks.size());

    // Peaks of every node's and support's series, and of the supports' total.
    std::map<std::pair<char, int>, std::array<Peak, 3>> peaks;
    double scale[2][3] = {};   // u and v, forces: each component's largest printed value
    for (size_t b = 0; b < tool.blocks.size(); ++b) {
      const CcxDat::Block& blk = tool.blocks[b];
      const int k = (int)(b / 3) + 1;
      ASSERT_NEAR(blk.dTime, solver.blocks[b].dTime, 1e-9) << "output " << k;
      ASSERT_EQ(blk.strKind, solver.blocks[b].strKind) << "output " << k;
      std::array<double, 3> total{};
      for (const auto& [node, v] : blk.rows)
        for (int c = 0; c < 3; ++c) {
          Peak& p = peaks[{blk.strKind[0], node}][c];
          if (v[c] > p.max) p.max = v[c], p.kmax = k;
          if (v[c] < p.min) p.min = v[c], p.kmin = k;
          total[c] += v[c];
        }
      if (blk.strKind == "forces")
        for (int c = 0; c < 3; ++c) {
          Peak& p = peaks[{'t', 0}][c];
          if (total[c] > p.max) p.max = total[c], p.kmax = k;
          if (total[c] < p.min) p.min = total[c], p.kmin = k;
        }
      // Time by time at the nodes and supports the fixture keeps.
      for (const auto& [node, want] : solver.blocks[b].rows) {
        ASSERT_TRUE(blk.rows.count(node)) << blk.strKind << " of node " << node;
        for (int c = 0; c < 3; ++c) {
          double& s = scale[blk.strKind == "forces"][c];
          s = std::max(s, std::fabs(want[c]));
        }
      }
    }
    // The solver prints velocity 0 at nodes that only shells reach (it
    // carries displacements, not velocities, back from the solids it makes
    // of shells); the sum of the modes has their velocities.
    std::set<int> noVelocities;
    for (const CcxDat::Block& b : solver.blocks)
      if (b.strKind == "velocities")
        for (const auto& [node, v] : b.rows) noVelocities.insert(node);
    for (const CcxDat::Block& b : solver.blocks)
      if (b.strKind == "velocities")
        for (const auto& [node, v] : b.rows)
          if (v[0] != 0 || v[1] != 0 || v[2] != 0) noVelocities.erase(node);
    int nTimes = 0, nPeaks = 0, nShifted = 0;
    for (size_t b = 0; b < tool.blocks.size(); ++b)
      for (const auto& [node, want] : solver.blocks[b].rows)
        for (int c = 0; c < 3; ++c) {
          if (solver.blocks[b].strKind == "velocities" && noVelocities.count(node)) continue;
          const double s = scale[solver.blocks[b].strKind == "forces"][c];
          EXPECT_NEAR(tool.blocks[b].rows.at(node)[c], want[c], kModalTolerance * s)
              << solver.blocks[b].strKind << " of node " << node << ", component " << c << ", output " << b / 3 + 1;
          ++nTimes;
        }
    std::ifstream file(FixturePath("solver-" + name + "-peaks.txt"));
    std::map<std::pair<char, int>, double> largest;   // each series' largest magnitude
    struct Row {
      char kind;
      int node, c, kmax, kmin;
      double max, min;
    };
    std::vector<Row> rows;
    for (std::string line; std::getline(file, line);) {
      Row r{};
      if (std::sscanf(line.c_str(), "%c %d %d %lf %d %lf %d", &r.kind, &r.node, &r.c, &r.max, &r.kmax, &r.min,
                      &r.kmin) == 7)
        rows.push_back(r);
    }
    ASSERT_GT(rows.size(), 1000u);
    // A quantity's scale: its largest peak over every node and component.
    std::map<char, double> kindScale;
    for (const Row& r : rows) kindScale[r.kind] = std::max({kindScale[r.kind], std::fabs(r.max), std::fabs(r.min)});
    int nUnprinted = 0;
    double largestOff = 0;   // of a peak, as a share of its quantity's largest
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << r.kind << " node " << r.node << " component " << r.c);
      if (r.kind == 'v' && r.max == 0 && r.min == 0) {   // velocities the solver does not print (above)
        ++nUnprinted;
        continue;
      }
      ASSERT_TRUE(peaks.count({r.kind, r.node}));
      const Peak& p = peaks.at({r.kind, r.node})[r.c];
      const double tol = kModalTolerance * kindScale[r.kind];
      EXPECT_NEAR(p.max, r.max, tol);
      EXPECT_NEAR(p.min, r.min, tol);
      // At the same output, unless the sum's value at the solver's output
      // lies within the tolerance of the peak too (two outputs that tie,
      // or a series of the solver's noise).
      const int kind = r.kind == 'd' ? 0 : r.kind == 'v' ? 1 : 2;
      for (auto [k, want, value] : {std::tuple{p.kmax, r.kmax, r.max}, std::tuple{p.kmin, r.kmin, r.min}}) {
        ++nPeaks;
        if (k == want || r.kind == 't') {
          if (r.kind == 't') EXPECT_EQ(k, want) << "the supports' total's peak " << value;
          continue;
        }
        ++nShifted;
        ASSERT_GE(want, 1);
        const auto& rows = tool.blocks[(size_t)(want - 1) * 3 + (size_t)kind].rows;
        EXPECT_NEAR(rows.at(r.node)[r.c], value, tol)
            << "the peak " << value << " at output " << want << ", summed at " << k;
      }
      largestOff = std::max({largestOff, std::fabs(p.max - r.max) / kindScale[r.kind],
                             std::fabs(p.min - r.min) / kindScale[r.kind]});
    }
    std::printf("%s: %d values time by time, %d peaks (largest difference %.2g of the quantity's largest), %d at "
                "another output of a value as large; %d velocity components the solver does not print\n",
                name.c_str(), nTimes, nPeaks, largestOff, nShifted, nUnprinted);
    EXPECT_LT(nUnprinted, (int)rows.size() / 3);
  }
}
