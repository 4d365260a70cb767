// The beam and slab deflection checks: the span fractions, governing picks
// and remarks of the deflection tables (178, 179) on hand-computed cases,
// and the design tool's deflection formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DesignDeflection.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/design/CTBPostDgnBeamDeflection.h"
#include "tables/results/design/CTBPostDgnSlabDeflection.h"

namespace {

using Beam = CTBPostDgnBeamDeflection;
using Slab = CTBPostDgnSlabDeflection;

std::string Rel(double L, double R) { return Beam::RelativeFraction(L, R).GetString(); }
std::string Allow(double L, double D, long cap = 0) { return Beam::AllowFraction(L, D, cap).GetString(); }

T_RBEM_D Stations(std::initializer_list<double> rel, std::initializer_list<double> allow) {
  T_RBEM_D r;
  int k = 0;
  for (double v : rel) r.serv[k++].dRelDfl = v;
  k = 0;
  for (double a : allow) r.serv[k++].dAllowDfl = a;
  for (; k < T_RBEM_D::kStations; ++k) r.serv[k].dAllowDfl = 20;
  return r;
}

}  // namespace

TEST(DeflectionFractions, RelativeAndAllowableAsFractionsOfTheSpan) {
  struct Case {
    double L, R;
    const char* text;
  } rel[] = {
      {6000, -12, "1/500"},      // shown 12, downward
      {6000, 12, "-1/500"},      // shown -12
      {6000, 0.5, "-1/9999"},    // 12000 capped on the shown-positive side
      {6000, -0.5, "1/12000"},   // uncapped
      {6000, 5e-11, "1/0"},      // no deflection
      {5999.7, -6, "1/1000"},    // 999.95 rounds, then truncates
  };
  for (const Case& c : rel) EXPECT_EQ(Rel(c.L, c.R), c.text) << c.L << " " << c.R;
  EXPECT_EQ(Allow(6000, 24), "1/250");
  EXPECT_EQ(Allow(6000, -24), "1/250");
  EXPECT_EQ(Allow(6000, 0), "1/0");
  // Slab: the shorter of 4000 and 5000, capped at 9999.
  EXPECT_EQ(Allow(4000, 16, 9999), "1/250");
  EXPECT_EQ(Allow(4000, 0.2, 9999), "1/9999");
  EXPECT_EQ(Allow(4000, 0, 9999), "1/0");
}

TEST(DeflectionFractions, GoverningStationsOfAConcreteBeam) {
  // -2.0 at record 3 and +2.0 at record 5: the earlier wins the tie.
  Beam::Governing g = Beam::Govern(Stations({0, 1, -2.0, 1, 2.0, 0, 0, 0, 0}, {}));
  EXPECT_EQ(g.dRel, -2.0);
  // Allowable deflections within 1e-10 keep the earliest; a larger one
  // replaces it.
  g = Beam::Govern(Stations({}, {20, 20 + 5e-11}));
  EXPECT_EQ(g.dAllow, 20);
  g = Beam::Govern(Stations({}, {20, 20 + 5e-11, 25}));
  EXPECT_EQ(g.dAllow, 25);
  // Ratio picks by magnitude: [0.5, 1.2, -0.8] gives 1.2 (NG), [0.9, 1.0]
  // gives 1.0 (OK: not above 1).
  g = Beam::Govern(Stations({10, 24, -16}, {20, 20, 20}));
  EXPECT_DOUBLE_EQ(g.dRatio, 1.2);
  EXPECT_TRUE(Beam::ConcreteFails(g.dRatio));
  g = Beam::Govern(Stations({18, 20}, {20, 20}));
  EXPECT_DOUBLE_EQ(g.dRatio, 1.0);
  EXPECT_FALSE(Beam::ConcreteFails(g.dRatio));
}

TEST(DeflectionFractions, VerdictsCompareMagnitudes) {
  // Mended: a downward deflection 1.5 times the allowable one fails
  // whatever its sign.
  const Beam::Governing g = Beam::Govern(Stations({0, -30}, {20, 20}));
  EXPECT_DOUBLE_EQ(g.dRatio, -1.5);
  EXPECT_TRUE(Beam::ConcreteFails(g.dRatio));
  EXPECT_FALSE(Beam::ConcreteFails(-0.8));
  // Steel: D = 20 against 25 fails; a negative allowable -20 as well; D 0
  // never fails.
  EXPECT_TRUE(Beam::SteelFails(25, 20));
  EXPECT_TRUE(Beam::SteelFails(-25, 20));
  EXPECT_TRUE(Beam::SteelFails(25, -20));
  EXPECT_FALSE(Beam::SteelFails(15, -20));
  EXPECT_FALSE(Beam::SteelFails(25, 0));
  // Slab: reaching the allowable deflection is NG, of either sign.
  EXPECT_FALSE(Slab::Fails(18, 20));
  EXPECT_TRUE(Slab::Fails(20, 20));
  EXPECT_TRUE(Slab::Fails(-25, 20));
  EXPECT_TRUE(Slab::Fails(25, -20));
}

TEST(DeflectionTool, BeamAndSlabFormulasAgainstHandValues) {
  const double L = 6.0, EI = 0.5 * 3.0e7 * (0.3 * 0.6 * 0.6 * 0.6 / 12);  // 0.5 Ec Ig of a C30 B300x600
  // Equal end moments alone: M L^2 / (8 EI) at midspan; 0 at the ends.
  EXPECT_NEAR(ZynBeamDeflection(L / 2, L, -40, -40, 0, EI), -40 * L * L / (8 * EI), 1e-15);
  EXPECT_EQ(ZynBeamDeflection(0, L, -40, -30, 25, EI), 0);
  EXPECT_NEAR(ZynBeamDeflection(L, L, -40, -30, 25, EI), 0, 1e-15);
  // Hogging ends -60 and -40 kNm under w = 20 kN/m: by hand at midspan
  // 5 w L^4 / (384 EI) + L^2 (Mi + Mj) / (16 EI) = (337.5 - 225) / EI.
  EXPECT_NEAR(ZynBeamDeflection(L / 2, L, -60, -40, 20, EI), (5 * 20 * 1296.0 / 384 - 36 * 100 / 16.0) / EI, 1e-12);
  // A square 4 m panel, t 0.12, C30, nu 0.2, q 7 kN/m2: alpha 0.00126,
  // D = 0.5 Ec t^3 / (12 (1 - nu^2)).
  const double D = 0.5 * 3.0e7 * 0.12 * 0.12 * 0.12 / (12 * (1 - 0.04));
  EXPECT_NEAR(ZynSlabDeflection(7, 4, 4, 0.12, 3.0e7, 0.2), 0.00126 * 7 * 256 / D, 1e-15);
  // The coefficient interpolates in its table and tends to the strip's.
  EXPECT_NEAR(ZynFixedPanelAlpha(1.05), 0.00138, 1e-12);
  EXPECT_NEAR(ZynFixedPanelAlpha(2.0), 0.00254, 1e-15);
  EXPECT_LT(ZynFixedPanelAlpha(10), 0.00260);
  EXPECT_GT(ZynFixedPanelAlpha(10), 0.00258);
}
