// What the results tool makes of a history's samples: rates from rest,
// peaks with their times, the total over the supports, and the check that
// keeps a peak off the rest state at time 0.
#include <gtest/gtest.h>

#include <vector>

#include "CcxHistory.h"

namespace {

// A series of one component (X), the others 0.
CcxSeries X(const std::vector<double>& v) {
  CcxSeries s(v.size());
  for (size_t k = 0; k < v.size(); ++k) s[k][0] = v[k];
  return s;
}

std::vector<double> XOf(const CcxSeries& s) {
  std::vector<double> v;
  for (const auto& x : s) v.push_back(x[0]);
  return v;
}

TEST(History, RatesAreCentralDifferencesFromRest) {
  struct Case {
    std::vector<double> samples, rates;
  } cases[] = {
      // t^2 at dt = 1: the first rate takes the rest before the record
      // (0.5, not the one-sided 1), the last the backward difference.
      {{0, 1, 4, 9}, {0.5, 2, 4, 5}},
      // A sample at rest and one more.
      {{0, 2}, {1, 2}},
      {{0}, {0}},
  };
  for (const Case& c : cases) EXPECT_EQ(XOf(CcxRate(X(c.samples), 1.0)), c.rates);
  // The step divides.
  EXPECT_EQ(XOf(CcxRate(X({0, 1, 4, 9}), 0.5)), (std::vector<double>{1, 4, 8, 10}));
}

TEST(History, PeaksKeepTheFirstTimeOfEachExtreme) {
  const CcxPeaks p = CcxPeaksOf(X({0, 2, -3, 2, -3, 1}), 0.02);
  EXPECT_EQ(p.max[0], 2);
  EXPECT_DOUBLE_EQ(p.tmax[0], 0.02);
  EXPECT_EQ(p.min[0], -3);
  EXPECT_DOUBLE_EQ(p.tmin[0], 0.04);
  // A component that stays at rest peaks at 0 at time 0.
  EXPECT_EQ(p.max[1], 0);
  EXPECT_EQ(p.tmax[1], 0);
  EXPECT_EQ(CcxCheckPeaks(p), "");
}

TEST(History, TheTotalPeaksWhereTheSupportsTogetherDo) {
  // Two supports swinging against each other: each peaks at 5, their total
  // at 1; what adding their peaks would give (10) never happens.
  const std::map<int, CcxSeries> supports = {{1, X({0, 5, -4, 1})}, {2, X({0, -4, 5, 0})}};
  const CcxSeries total = CcxTotal(supports);
  EXPECT_EQ(XOf(total), (std::vector<double>{0, 1, 1, 1}));
  const CcxPeaks p = CcxPeaksOf(total, 1.0);
  EXPECT_EQ(p.max[0], 1);
  EXPECT_EQ(p.tmax[0], 1);
}

TEST(History, APeakOnTheRestStateIsRefusedByComponentAndSide) {
  struct Case {
    std::vector<double> samples;
    const char* why;
  } cases[] = {
      {{0.5, 0.1, -0.2}, "X: the maximum 0.5 is at time 0, where the record starts at rest"},
      {{-0.5, 0.1, -0.2}, "X: the minimum -0.5 is at time 0, where the record starts at rest"},
      {{0, 0.1, -0.2}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CcxCheckPeaks(CcxPeaksOf(X(c.samples), 1.0)), c.why);
  CcxSeries s(3);
  s[0][4] = 2;   // RY
  EXPECT_EQ(CcxCheckPeaks(CcxPeaksOf(s, 1.0)), "RY: the maximum 2 is at time 0, where the record starts at rest");
}

TEST(History, MovesWhenAnyComponentIsEverNotZero) {
  EXPECT_FALSE(CcxMoves(X({0, 0, 0})));
  CcxSeries s(3);
  s[2][5] = 1e-30;
  EXPECT_TRUE(CcxMoves(s));
}

}  // namespace

TEST(History, PrintedVelocitiesAreKeptWhereverTheSolverPrintsThem) {
  // Nodes 1 and 2 are reached by shells only: the solver printed node 1's
  // velocities (a mass element joins there) and none for node 2, whose
  // come from its displacements; node 3 is not on the list and keeps its 0s.
  const std::map<int, CcxSeries> u{{1, X({0, 1, 4, 9})}, {2, X({0, 1, 4, 9})}, {3, X({0, 1, 4, 9})}};
  std::map<int, CcxSeries> v{{1, X({0, 2.5, 7, 9.5})}, {2, X({0, 0, 0, 0})}, {3, X({0, 0, 0, 0})}};
  CcxFillVelocities(u, v, {1, 2}, 0.5);
  EXPECT_EQ(XOf(v[1]), (std::vector<double>{0, 2.5, 7, 9.5}));
  EXPECT_EQ(XOf(v[2]), (std::vector<double>{1, 4, 8, 10}));
  EXPECT_EQ(XOf(v[3]), (std::vector<double>{0, 0, 0, 0}));
}
