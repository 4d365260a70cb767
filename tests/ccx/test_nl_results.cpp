// The nonlinear results' mechanics: the running peaks of a history and its
// reactions' total, and the capacity curve from the gravity state.
#include <gtest/gtest.h>

#include "CPostResults.h"
#include "CcxNlResults.h"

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
