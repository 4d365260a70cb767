// The static earthquake cases' equivalent lateral forces: the base-shear
// rule on a three-level building computed by hand, its refusals, the
// sample's EX and EY against the rule from the deck's own masses, the first
// periods checked against the solver's modes, and one intensity for the
// spectrum, the story step and the allowable shear-weight ratio.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CPostStories.h"
#include "CcxDeck.h"
#include "CcxModalResponse.h"
#include "CcxSampleJson.h"
#include "CcxSeismic.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

// Three levels 4, 7 and 10 m above the base: 200 t on two nodes, 150 t,
// and 80 t on two nodes; g = 10, so G = 2000, 1500 and 800 kN (4300 kN).
std::vector<CcxSeismicLevel> ThreeLevels() {
  return {{4.0, {{1, 100.0}, {2, 100.0}}}, {7.0, {{3, 150.0}}}, {10.0, {{4, 50.0}, {5, 30.0}}}};
}

TEST(EquivalentLateralForces, ThreeLevelsByHand) {
  // T1 = 1.2 s, past the plateau (0.6 s): alpha = 0.144 / 1.2 = 0.12;
  // F_Ek = 0.12 x 0.85 x 4300 = 438.6 kN; delta_n = 0.08 x 1.2 - 0.02 =
  // 0.076; sum G H = 8000 + 10500 + 8000 = 26500; (1 - 0.076) 438.6 =
  // 405.2664 kN shared 8000 : 10500 : 8000, the top adding 0.076 x 438.6
  // = 33.3336 kN.
  std::map<int, CcxVec> loads;
  loads[9] = {1, 2, 3};   // forces already there stay
  double shear = 0;
  CString err;
  ASSERT_TRUE(CcxEquivalentLateralForces(ThreeLevels(), 0, 1.2, 10.0, loads, shear, err)) << err.str();
  EXPECT_NEAR(shear, 438.6, 1e-9);
  const std::map<int, double> want = {{1, 61.1722868}, {2, 61.1722868}, {3, 160.5772528},
                                      {4, 97.2988585}, {5, 58.3793151}};
  for (const auto& [n, f] : want) {
    EXPECT_NEAR(loads[n][0], f, 1e-6) << n;
    EXPECT_EQ(loads[n][1], 0.0) << n;
    EXPECT_EQ(loads[n][2], 0.0) << n;
  }
  EXPECT_EQ(loads[9], (CcxVec{1, 2, 3}));

  // T1 = 0.5 s on the plateau: alpha = 0.24, no top share; along Y.
  loads.clear();
  ASSERT_TRUE(CcxEquivalentLateralForces(ThreeLevels(), 1, 0.5, 10.0, loads, shear, err)) << err.str();
  EXPECT_NEAR(shear, 877.2, 1e-9);
  EXPECT_NEAR(loads[3][1], 877.2 * 10500 / 26500, 1e-9);
  EXPECT_NEAR(loads[4][1] + loads[5][1], 877.2 * 8000 / 26500, 1e-9);
  EXPECT_EQ(loads[3][0], 0.0);
}

TEST(EquivalentLateralForces, TopShareFollowsTheCharacteristicPeriod) {
  struct Case {
    double T1, Tg, delta;
  };
  const Case cases[] = {
      {0.4, 0.30, 0.0},     {0.42, 0.30, 0.0},    // up to 1.4 Tg none
      {1.0, 0.30, 0.15},    {1.0, 0.35, 0.15},    // Tg <= 0.35 s: 0.08 T1 + 0.07
      {1.0, 0.45, 0.09},    {1.0, 0.55, 0.09},    // Tg <= 0.55 s: 0.08 T1 + 0.01
      {1.0, 0.65, 0.06},    {2.0, 0.60, 0.14},    // beyond: 0.08 T1 - 0.02
      {0.84, 0.60, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(CcxSeismicRule::TopShare(c.T1, c.Tg), c.delta, 1e-12) << c.T1 << " " << c.Tg;
}

TEST(EquivalentLateralForces, RefusesNamingThePlace) {
  struct Bad {
    std::vector<CcxSeismicLevel> levels;
    double T1;
    const char* message;
  };
  std::vector<CcxSeismicLevel> low = ThreeLevels(), light = ThreeLevels();
  low[1].dHeight = 4.0;
  light[2].nodes[1].second = 0.0;
  const Bad bads[] = {
      {ThreeLevels(), 0.0, "equivalent lateral forces along X: first period 0 s is not positive"},
      {ThreeLevels(), NAN, "equivalent lateral forces along X: first period nan s is not positive"},
      {low, 1.2, "equivalent lateral forces along X: level 2 at 4 m above the base is not above the one below"},
      {light, 1.2, "equivalent lateral forces along X: node 5 at 10 m has mass 0"},
      {{}, 1.2, "equivalent lateral forces along X: no mass above the base"},
  };
  for (const Bad& b : bads) {
    std::map<int, CcxVec> loads;
    double shear = 1;
    CString err;
    EXPECT_FALSE(CcxEquivalentLateralForces(b.levels, 0, b.T1, 10.0, loads, shear, err));
    EXPECT_EQ(err.str(), b.message);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(shear, 0.0);
  }
}

// The sample's deck, built once.
struct SampleDeck {
  CDataBase db;
  CcxDeck deck;
  SampleDeck() {
    BuildSampleTower(db, SampleOptions());
    CString err;
    if (!deck.Build(db, err)) ADD_FAILURE() << err.str();
  }
};
SampleDeck& Sample() {
  static SampleDeck s;
  return s;
}

TEST(EquivalentLateralForces, TheSamplesEarthquakeCasesFollowTheRule) {
  SampleDeck& s = Sample();
  const CcxDeck& deck = s.deck;
  // EX and EY carry no nodal records of the model.
  auto* stld = s.db.Get<CClassStld>();
  const UINT keys[2] = {stld->GetKey("EX"), stld->GetKey("EY")};
  for (const auto& [key, r] : s.db.Get<CClassPtld>()->GetRecords())
    EXPECT_TRUE(r.nStldK != keys[0] && r.nStldK != keys[1]) << key;
  ASSERT_EQ(deck.QuakeBaseShears().size(), 2u);

  // The base: the highest support; the levels: the masses above it.
  double base = -1e300;
  for (const CcxSupport& sp : deck.Supports()) base = std::max(base, deck.Positions().at(sp.nNode)[2]);
  std::map<double, double> levelMass;   // height above the base -> mass (t)
  for (const auto& [n, m] : deck.Masses()) {
    const double h = deck.Positions().at(n)[2] - base;
    if (h > 1e-6) levelMass[h] += m;
  }
  ASSERT_EQ(levelMass.size(), 13u);
  double W = 0, sumGH = 0;
  for (const auto& [h, m] : levelMass) {
    W += m * CcxDeck::kGravity;
    sumGH += m * CcxDeck::kGravity * h;
  }
  const double top = levelMass.rbegin()->first;
  // The figures tools/ccx/README.md states.
  EXPECT_NEAR(W, 112941.5, 0.05);
  const double stated[2] = {10237.0, 8929.7};

  for (int d = 0; d < 2; ++d) {
    const CcxStaticCase* c = nullptr;
    for (const CcxStaticCase& sc : deck.StaticCases())
      if (sc.nStldKey == keys[d]) c = &sc;
    ASSERT_TRUE(c);
    const double T1 = CcxSeismicRule::kFirstPeriod[d];
    const double FEk = 0.144 / T1 * 0.85 * W, delta = 0.08 * T1 - 0.02;
    EXPECT_NEAR(deck.QuakeBaseShears().at(keys[d]), FEk, 1e-6 * FEk);
    EXPECT_NEAR(FEk, stated[d], 0.05);
    // Per level the rule's share; per node the level's times its mass share.
    std::map<double, double> levelForce;
    for (const auto& [n, f] : c->loads) {
      EXPECT_EQ(f[1 - d], 0.0) << n;
      EXPECT_EQ(f[2], 0.0) << n;
      if (f[d] == 0) continue;
      const double h = deck.Positions().at(n)[2] - base;
      ASSERT_TRUE(deck.Masses().count(n)) << "a force on node " << n << " without mass";
      levelForce[h] += f[d];
      const double Fi = (1 - delta) * FEk * levelMass[h] * CcxDeck::kGravity * h / sumGH + (h == top ? delta * FEk : 0);
      EXPECT_NEAR(f[d], Fi * deck.Masses().at(n) / levelMass[h], 1e-9 * FEk) << n;
    }
    ASSERT_EQ(levelForce.size(), levelMass.size());
    double sum = 0;
    for (const auto& [h, f] : levelForce) sum += f;
    EXPECT_NEAR(sum, FEk, 1e-9 * FEk);
    // About 0.09 and 0.08 of the seismic weight: above the allowable ratio.
    EXPECT_GT(FEk / W, DBMinShearCoefficient(CcxSeismicRule::kIntensity, T1));
  }
}

TEST(EquivalentLateralForces, TheStatedPeriodsAreTheSolversAndRefusedWhenNot) {
  const nlohmann::json& modes = CcxSampleJson()["results"]["modes"];
  CString err;
  EXPECT_TRUE(CcxCheckFirstPeriods(modes, err)) << err.str();
  // Mode 3 carries most of X: 3 % longer, it is refused naming both.
  nlohmann::json shifted = modes;
  shifted[2]["freq"][2] = shifted[2]["freq"][2].get<double>() * 1.03;
  EXPECT_FALSE(CcxCheckFirstPeriods(shifted, err));
  EXPECT_EQ(err.str().rfind("first period along X: mode 3's 1.3909 s differs from the stated 1.3504 s", 0), 0u)
      << err.str();
  EXPECT_FALSE(CcxCheckFirstPeriods(nlohmann::json::array(), err));
  EXPECT_EQ(err.str(), "first periods: the results hold no modes");
}

TEST(EquivalentLateralForces, OneIntensityForTheSpectrumAndTheAllowableRatio) {
  EXPECT_EQ(CcxSeismicRule::kIntensity, 8.5);
  // The spectrum's plateau is the intensity's influence coefficient.
  EXPECT_EQ(CcxDesignSpectrum::kSDS, 0.24);
  EXPECT_NEAR(CcxDesignSpectrum::Sa(0.4) / CcxDesignSpectrum::kG, 0.24, 1e-15);
  EXPECT_NEAR(CcxDesignSpectrum::Sa(1.2) / CcxDesignSpectrum::kG, 0.12, 1e-15);
  // The allowable shear-weight ratio at that intensity.
  EXPECT_EQ(DBMinShearCoefficient(CcxSeismicRule::kIntensity, 1.77), 0.048);
  EXPECT_EQ(CcxAlphaMaxOf(7), 0.08);
  EXPECT_EQ(CcxAlphaMaxOf(6.5), 0.0);
}

}  // namespace
