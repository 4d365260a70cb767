// Modes against closed forms: a two-mass shear building (solved densely),
// and a uniform shear building of many stories (Lanczos), both with
// massless nodes between the masses.
#include <gtest/gtest.h>

#include "FrAnalysisFixtures.h"

using namespace frtest;

namespace {

// Stories along Z; each story's stiffness k split into two springs of 2k
// in series through a massless node. Every node moves in ux only.
std::unique_ptr<FrStructure> ShearBuilding(const std::vector<double>& m, const std::vector<double>& k) {
  auto s = std::make_unique<FrStructure>();
  int below = AddNode(*s, 1, 0, 0, 0);
  Hold(*s, below, "111111");
  for (size_t i = 0; i < m.size(); ++i) {
    const int mid = AddNode(*s, 100 + (int)i, 0, 0, 3.0 * i + 1.5);
    const int top = AddNode(*s, 2 + (int)i, 0, 0, 3.0 * (i + 1));
    Hold(*s, mid, "011111");
    Hold(*s, top, "011111");
    Spring(*s, below, mid, 0, 2 * k[i]);
    Spring(*s, mid, top, 0, 2 * k[i]);
    SetMass(*s, top, 0, m[i]);
    SetMass(*s, top, 2, m[i]);   // along a held component: carries nothing
    below = top;
  }
  return s;
}

TEST(FrModes, TwoMassShearBuilding) {
  const double m1 = 2, m2 = 1, k1 = 300, k2 = 200;
  auto s = ShearBuilding({m1, m2}, {k1, k2});
  FrAnalysis an(*s);
  FrModes modes;
  std::string err;
  ASSERT_TRUE(an.Modes(5, modes, err)) << err;
  ASSERT_EQ(modes.modes.size(), 2u);   // as many as the masses
  // m1 m2 w^4 - (m1 k2 + m2 (k1 + k2)) w² + k1 k2 = 0.
  const double a = m1 * m2, b = m1 * k2 + m2 * (k1 + k2), c = k1 * k2;
  const double l1 = (b - std::sqrt(b * b - 4 * a * c)) / (2 * a), l2 = (b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
  const double l[2] = {l1, l2};
  double sumRatio = 0;
  for (int i = 0; i < 2; ++i) {
    const FrMode& md = modes.modes[i];
    EXPECT_NEAR(md.dOmega * md.dOmega / l[i], 1, 1e-12);
    EXPECT_NEAR(md.dPeriod, 2 * kPi / std::sqrt(l[i]), 1e-12);
    // Shape: phi2 / phi1 = (k1 + k2 - w² m1) / k2, mass-normalised.
    const double p1 = md.shape(6 * 2), p2 = md.shape(6 * 4);
    EXPECT_NEAR(p2 / p1, (k1 + k2 - l[i] * m1) / k2, 1e-10);
    EXPECT_NEAR(m1 * p1 * p1 + m2 * p2 * p2, 1, 1e-12);
    // The massless node between them: the static answer, halfway.
    EXPECT_NEAR(md.shape(6 * 3), 0.5 * (p1 + p2), 1e-12);
    const double gamma = m1 * p1 + m2 * p2;
    EXPECT_NEAR(md.dMassX, gamma * gamma, 1e-12);
    EXPECT_EQ(md.dMassY, 0);
    sumRatio += md.dRatioX;
  }
  EXPECT_NEAR(modes.dTotalMassX, m1 + m2, 1e-15);
  EXPECT_NEAR(sumRatio, 1, 1e-12);
}

// N equal stories: w_j = 2 sqrt(k / m) sin((2j - 1) pi / (2 (2N + 1))).
TEST(FrModes, UniformShearBuildingByLanczos) {
  const int N = 12;
  const double m = 3, k = 2000;
  auto s = ShearBuilding(std::vector<double>(N, m), std::vector<double>(N, k));
  FrAnalysis an(*s);
  FrModes modes;
  std::string err;
  ASSERT_TRUE(an.Modes(4, modes, err)) << err;
  ASSERT_EQ(modes.modes.size(), 4u);
  for (int j = 1; j <= 4; ++j) {
    const double w = 2 * std::sqrt(k / m) * std::sin((2 * j - 1) * kPi / (2 * (2 * N + 1)));
    EXPECT_NEAR(modes.modes[j - 1].dOmega / w, 1, 1e-10) << j;
    // The shape: sin of the story's height, phi_i ~ sin(i (2j - 1) pi / (2N + 1)).
    const FrMode& md = modes.modes[j - 1];
    // Its share of the mass: (sum phi_i)² / (N sum phi_i²).
    double s1 = 0, s2 = 0;
    for (int i = 1; i <= N; ++i) {
      const double p = std::sin(i * (2 * j - 1) * kPi / (2 * N + 1));
      s1 += p;
      s2 += p * p;
    }
    EXPECT_NEAR(md.dRatioX, s1 * s1 / (N * s2), 1e-10) << j;
    const double top = md.shape(6 * (2 * N));   // the roof's ux (node index 2N)
    for (int i = 1; i <= N; ++i) {
      const double want = std::sin(i * (2 * j - 1) * kPi / (2 * N + 1)) / std::sin(N * (2 * j - 1) * kPi / (2 * N + 1));
      EXPECT_NEAR(md.shape(6 * (2 * i)) / top, want, 1e-7) << j << " " << i;
    }
  }
}

TEST(FrModes, NoMassIsRefused) {
  auto s = ShearBuilding({1, 1}, {100, 100});
  s->mass.clear();
  FrAnalysis an(*s);
  FrModes modes;
  std::string err;
  EXPECT_FALSE(an.Modes(2, modes, err));
  EXPECT_EQ(err, "modes: the structure carries no mass where it can move");
}

}  // namespace
