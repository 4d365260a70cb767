// Member forces of a modal history: the modal coordinates fitted on the
// printed translations, the refusal of translations no mode combination
// gives, and the peaks of a combination with their times.
#include <gtest/gtest.h>

#include <cmath>

#include "CcxModalForces.h"

namespace {

// Twelve independent smooth shapes over 20 nodes (bending-like sines).
std::vector<std::map<int, CcxVec>> Shapes(int nModes = 12) {
  std::vector<std::map<int, CcxVec>> s(nModes);
  for (int m = 0; m < nModes; ++m)
    for (int n = 1; n <= 20; ++n) {
      const double x = n / 20.0;
      s[m][100 + n] = {std::sin((m + 1) * 1.3 * x), std::cos((m + 1) * 0.7 * x + m), 0.01 * (m + 1) * x * x};
    }
  return s;
}

std::vector<const std::map<int, CcxVec>*> Ptrs(const std::vector<std::map<int, CcxVec>>& v) {
  std::vector<const std::map<int, CcxVec>*> p;
  for (const auto& x : v) p.push_back(&x);
  return p;
}

std::map<int, CcxVec> Combine(const std::vector<std::map<int, CcxVec>>& shapes, const std::vector<double>& q) {
  std::map<int, CcxVec> d;
  for (size_t m = 0; m < shapes.size(); ++m)
    for (const auto& [n, v] : shapes[m])
      for (int c = 0; c < 3; ++c) d[n][c] += q[m] * v[c];
  return d;
}

TEST(ModalForces, FitRecoversTheCoordinates) {
  const auto shapes = Shapes();
  const std::vector<double> q0{1.5, -0.2, 3e-3, 0.7, -2.1, 0.05, 1e-4, -0.9, 0.33, 0, -1.2, 0.08};
  std::vector<double> q;
  double dResidual = 1;
  CString err;
  ASSERT_TRUE(CcxModalFit(Ptrs(shapes), Combine(shapes, q0), q, dResidual, err)) << err.GetString();
  ASSERT_EQ(q.size(), q0.size());
  for (size_t m = 0; m < q.size(); ++m) EXPECT_NEAR(q[m], q0[m], 1e-12) << m;
  EXPECT_LT(dResidual, 1e-12);
}

TEST(ModalForces, RefusesWhatNoModeCombinationGives) {
  const auto shapes = Shapes();
  // A history whose second time leaves the modes' span: node 105 moves
  // alone along Z.
  const std::map<int, CcxVec> rest = Combine(shapes, std::vector<double>(12, 0.0));
  std::map<int, CcxVec> moved = Combine(shapes, std::vector<double>(12, 0.1));
  const auto fine = moved;
  moved[105][2] += 1e-3;
  std::vector<std::vector<double>> q;
  CString err;
  EXPECT_TRUE(CcxModalHistory("THX", Ptrs(shapes), {&rest, &fine}, 0.02, q, err)) << err.GetString();
  EXPECT_FALSE(CcxModalHistory("THX", Ptrs(shapes), {&rest, &fine, &moved}, 0.02, q, err));
  EXPECT_EQ(std::string(err.GetString()).rfind("THX, time 0.04: no combination of the modes gives the printed "
                                               "translations (residual ", 0),
            0u)
      << err.GetString();
  // A node no shape has; shapes that are not independent.
  std::map<int, CcxVec> stray = fine;
  stray[999] = {1, 0, 0};
  std::vector<double> c;
  double r = 0;
  EXPECT_FALSE(CcxModalFit(Ptrs(shapes), stray, c, r, err));
  EXPECT_STREQ(err.GetString(), "node 999 has a translation but no shape in mode 1");
  auto twice = Shapes(3);
  twice.push_back(twice[1]);
  EXPECT_FALSE(CcxModalFit(Ptrs(twice), fine, c, r, err));
  EXPECT_STREQ(err.GetString(), "the mode shapes are dependent over the printed nodes (mode 4)");
}

TEST(ModalForces, PeaksOfACombinationWithTheirFirstTimes) {
  // Two modes, two rows of two components; q over six times at 0.5 s.
  const std::map<UINT, std::vector<double>> m1{{7, {1, 0}}, {9, {2, -1}}}, m2{{7, {0, 2}}, {9, {1, 1}}};
  const std::vector<std::vector<double>> q{{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {1, -2}, {0, 1}};
  std::map<UINT, std::vector<double>> out;
  CString err;
  ASSERT_TRUE(CcxModalPeaks({&m1, &m2}, q, 0.5, out, err)) << err.GetString();
  // Row 7 = (q1, 2 q2): maxima 1 (first at 0.5), 2 (first at 1.0); minima
  // -1 at 1.5, -4 at 2.0. Row 9 = (2 q1 + q2, -q1 + q2): 2 at 0.5 (again at
  // 2.0: the first stays), -2 at 1.5; 1 at 1.0 and 2.5, -3 at 2.0.
  EXPECT_EQ(out.at(7), (std::vector<double>{1, 2, -1, -4, 0.5, 1.0, 1.5, 2.0}));
  EXPECT_EQ(out.at(9), (std::vector<double>{2, 1, -2, -3, 0.5, 1.0, 1.5, 2.0}));
  // The record starts at rest: an extreme at time 0 that is not 0 is refused.
  auto moving = q;
  moving[0] = {0, 5};
  EXPECT_FALSE(CcxModalPeaks({&m1, &m2}, moving, 0.5, out, err));
  EXPECT_STREQ(err.GetString(), "row 7, component 2: the maximum 10 is at time 0, where the record starts at rest");
  // Modes that do not match, a time short of a coordinate.
  const std::map<UINT, std::vector<double>> other{{7, {1, 0}}, {8, {2, -1}}};
  EXPECT_FALSE(CcxModalPeaks({&m1, &other}, q, 0.5, out, err));
  EXPECT_STREQ(err.GetString(), "mode 2's rows are not mode 1's (keys or lengths)");
  auto shortTime = q;
  shortTime[3].pop_back();
  EXPECT_FALSE(CcxModalPeaks({&m1, &m2}, shortTime, 0.5, out, err));
  EXPECT_STREQ(err.GetString(), "time 1.5 has 1 modal coordinates for 2 modes");
}

}  // namespace
