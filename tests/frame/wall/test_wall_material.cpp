// The wall's material laws: cyclic paths worked by hand, tangents against
// finite differences, the tangent's direction at a corner, Revert, finite
// answers for any finite strain, and what is refused. Units are MPa and
// strains, though nothing depends on them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "FrWallMaterial.h"

namespace {

// E0 = 2 * 30 / 0.002 = 30000, unlike E (25000), so that a branch taking the
// wrong modulus shows; it cracks 3 / 25000 = 1.2e-4 past eps_p.
const FrWallConcrete kConcrete{30, 0.002, 0.0035, 3, 25000};
// b = 0.01 by default: Esh = 2000, the bounds 2000 eps +- 396.
const FrWallSteel kSteel{400, 200000};
// G1 = 1000, G2 = 0.5 / 0.002 = 250.
const FrWallShear kShear{1.0, 0.001, 1.5, 0.003};

std::unique_ptr<FrWallLaw> Concrete(const FrWallConcrete& d = kConcrete) {
  std::string why;
  auto law = FrMakeConcreteLaw(d, why);
  EXPECT_TRUE(law) << why;
  return law;
}
std::unique_ptr<FrWallLaw> Steel(const FrWallSteel& d = kSteel) {
  std::string why;
  auto law = FrMakeSteelLaw(d, why);
  EXPECT_TRUE(law) << why;
  return law;
}
std::unique_ptr<FrWallLaw> Shear(const FrWallShear& d = kShear) {
  std::string why;
  auto law = FrMakeShearLaw(d, why);
  EXPECT_TRUE(law) << why;
  return law;
}

struct Step {
  double eps, sig, tan;
};

// Runs the path, committing each step.
void RunPath(FrWallLaw& law, const std::vector<Step>& path, const std::string& name) {
  for (size_t i = 0; i < path.size(); ++i) {
    const Step& s = path[i];
    law.SetTrial(s.eps);
    EXPECT_EQ(law.Strain(), s.eps) << name << " step " << i + 1;
    EXPECT_NEAR(law.Stress(), s.sig, 1e-9 * (1 + std::fabs(s.sig))) << name << " step " << i + 1 << " at " << s.eps;
    EXPECT_NEAR(law.Tangent(), s.tan, 1e-9 * (1 + std::fabs(s.tan))) << name << " step " << i + 1 << " at " << s.eps;
    law.Commit();
  }
}

void Commit(FrWallLaw& law, const std::vector<double>& path) {
  for (double e : path) {
    law.SetTrial(e);
    law.Commit();
  }
}

TEST(WallMaterial, ConcreteCyclicPaths) {
  // Onto the plateau, unloading to eps_p, a crack that stays, crushing.
  // eps_min = -0.003 gives eps_p = -0.003 + 30 / 30000 = -0.002; after step
  // 9, eps_min = -0.0032 and eps_p = -0.0022.
  auto a = Concrete();
  RunPath(*a,
          {
              {-0.001, -22.5, 15000},      // r = 0.5: -30 (1 - 0.25); 30000 (1 - 0.5)
              {-0.003, -30, 0},            // the plateau, r = 1.5 < 1.75
              {-0.0025, -15, 30000},       // unloading: 30000 (-0.0025 + 0.002)
              {-0.00195, 1.25, 25000},     // tension from eps_p: 25000 * 5e-5
              {-0.0018, 0, 0},             // 2e-4 past eps_p > 1.2e-4: cracked
              {-0.0019, 0, 0},             // cracked, above eps_p
              {-0.0021, -3, 30000},        // the crack closed: 30000 * -1e-4
              {-0.00195, 0, 0},            // the crack stays
              {-0.0032, -30, 0},           // reloading meets the plateau at -0.003
              {-0.0027, -15, 30000},       // 30000 (-0.0027 + 0.0022)
              {-0.0036, 0, 0},             // past eps_cu: crushed
              {-0.003, 0, 0},              // nothing in compression
              {0.001, 0, 0},               // nor in tension
          },
          "plateau");

  // Tension first: uncracked tension is elastic from eps_p, which moves with
  // eps_min on the parabola (-eps0 r^2 / 2).
  auto b = Concrete();
  RunPath(*b,
          {
              {1e-4, 2.5, 25000},          // 25000 * 1e-4
              {0, 0, 30000},               // at eps_p = 0 moving down: compression ahead
              {-0.0005, -13.125, 22500},   // r = 0.25: -30 (0.5 - 0.0625); 30000 * 0.75
              {-0.0004, -10.125, 30000},   // eps_p = -6.25e-5: 30000 (-0.0004 + 6.25e-5)
              {0, 1.5625, 25000},          // 25000 * 6.25e-5
              {5e-5, 2.8125, 25000},       // 25000 * 1.125e-4
              {6e-5, 0, 0},                // 1.225e-4 past eps_p: cracked
              {-1e-4, -1.125, 30000},      // 30000 (-1e-4 + 6.25e-5)
              {-0.0006, -15.3, 21000},     // past eps_min: r = 0.3, -30 (0.6 - 0.09); 30000 * 0.7
              {0.001, 0, 0},               // eps_p = -9e-5: cracked above it
          },
          "tension first");

  // Cracked before any compression: the crack closes at the origin.
  auto c = Concrete();
  RunPath(*c,
          {
              {2e-4, 0, 0},
              {-0.001, -22.5, 15000},   // the backbone, as from rest
              {-0.0002, 0, 0},          // eps_p = -2.5e-4: above it, cracked
              {-0.0004, -4.5, 30000},   // 30000 (-0.0004 + 0.00025)
          },
          "cracked first");

  // Crushed in one step from rest.
  auto d = Concrete();
  RunPath(*d, {{-0.004, 0, 0}, {-0.001, 0, 0}}, "crushed at once");
}

TEST(WallMaterial, SteelCyclicPaths) {
  // Bounds 2000 eps +- 396 (yield at +-400, eps = +-0.002).
  auto s = Steel();
  RunPath(*s,
          {
              {0.001, 200, 200000},
              {0.01, 416, 2000},      // 2000 * 0.01 + 396
              {0.008, 16, 200000},    // 416 - 200000 * 0.002
              {0.005, -386, 2000},    // yields back at eps 0.006, -384 (416 - 2 fy); 10 - 396
              {-0.01, -416, 2000},    // -20 - 396
              {-0.008, -16, 200000},  // -416 + 400
              {0, 396, 2000},         // yields at -0.006, 384; then 0 + 396
              {0.02, 436, 2000},      // 40 + 396
          },
          "hardening");

  // No hardening: the elastic range stays at +-400.
  auto p = Steel({400, 200000, 0});
  RunPath(*p,
          {
              {0.003, 400, 0},
              {0.002, 200, 200000},
              {-0.003, -400, 0},
              {0, 200, 200000},   // -400 + 200000 * 0.003
          },
          "perfectly plastic");
}

TEST(WallMaterial, ShearCyclicPaths) {
  auto s = Shear();
  RunPath(*s,
          {
              {0.0005, 0.5, 1000},
              {-0.0005, -0.5, 1000},   // the first branch is elastic
              {0.002, 1.25, 250},      // 1 + 250 * 0.001
              {0.001, 0.625, 625},     // the secant 1.25 / 0.002
              {-0.0008, -0.8, 1000},   // the negative side is still elastic
              {-0.004, -1.5, 0},       // past gamma2
              {-0.002, -0.75, 375},    // the secant 1.5 / 0.004
              {0.001, 0.625, 625},     // toward the positive peak (0.002, 1.25)
              {0.0025, 1.375, 250},    // past it, on the backbone: 1 + 250 * 0.0015
              {0.002, 1.1, 550},       // the new secant 1.375 / 0.0025
              {-0.003, -1.125, 375},   // toward the negative peak (-0.004, -1.5)
              {0, 0, 550},             // at the origin moving up: the positive side's secant
          },
          "two branches");

  auto one = Shear({1.0, 0.001});
  RunPath(*one,
          {
              {0.003, 1, 0},                       // tau1 past gamma1
              {0.0015, 0.5, 1000.0 / 3},           // the secant 1 / 0.003
              {-0.0005, -0.5, 1000},               // the negative side elastic
              {-0.002, -1, 0},
              {0.001, 1.0 / 3, 1000.0 / 3},        // toward the positive peak
          },
          "one branch");
}

// The tangent against the central difference of two trials from the
// committed state, at points off the corners.
TEST(WallMaterial, TangentsMatchDifferences) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<FrWallLaw>()> make;
    std::vector<double> before;   // committed first
    double eps;
  } cases[] = {
      {"concrete parabola", [] { return Concrete(); }, {}, -0.0007},
      {"concrete plateau", [] { return Concrete(); }, {}, -0.0025},
      {"concrete reloading", [] { return Concrete(); }, {-0.001, -0.0003}, -0.0006},
      {"concrete tension from eps_p", [] { return Concrete(); }, {-0.001}, -0.0002},
      {"concrete cracked", [] { return Concrete(); }, {0.001}, 0.0005},
      {"steel elastic", [] { return Steel(); }, {}, 0.001},
      {"steel hardening", [] { return Steel(); }, {}, 0.005},
      {"steel reversed", [] { return Steel(); }, {0.01}, 0.008},
      {"steel reversed yield", [] { return Steel(); }, {0.01}, 0.004},
      {"shear second branch", [] { return Shear(); }, {}, 0.002},
      {"shear past gamma2", [] { return Shear(); }, {}, -0.004},
      {"shear secant", [] { return Shear(); }, {0.002}, 0.001},
      {"shear toward the other peak", [] { return Shear(); }, {0.002, -0.004}, 0.001},
  };
  const double h = 1e-7;
  for (const Case& c : cases) {
    auto law = c.make();
    Commit(*law, c.before);
    auto probe = law->Clone();
    probe->SetTrial(c.eps + h);
    const double up = probe->Stress();
    probe->SetTrial(c.eps - h);
    const double down = probe->Stress();
    law->SetTrial(c.eps);
    EXPECT_NEAR(law->Tangent(), (up - down) / (2 * h), 1e-6 * law->InitialTangent()) << c.name;
  }
}

// Exactly at a corner, the branch the move goes onto; with no move, the way
// the last move went.
TEST(WallMaterial, TangentAtCornerFollowsTheMove) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<FrWallLaw>()> make;
    std::vector<double> before;
    double eps, sig, tan;
  } cases[] = {
      {"concrete at rest", [] { return Concrete(); }, {}, 0, 0, 30000},
      {"concrete at ftk moving up", [] { return Concrete(); }, {}, 3.0 / 25000, 3, 0},
      {"concrete from ftk moving down", [] { return Concrete(); }, {3.0 / 25000}, 1e-4, 2.5, 25000},
      {"steel on its bound, no move", [] { return Steel(); }, {0.01}, 0.01, 416, 2000},
      {"steel off its bound, no move", [] { return Steel(); }, {0.01, 0.008}, 0.008, 16, 200000},
      {"steel on the other bound, no move", [] { return Steel(); }, {0.01, 0.005}, 0.005, -386, 2000},
      {"shear at gamma1 moving out", [] { return Shear(); }, {}, 0.001, 1, 250},
      {"shear at gamma1 moving in", [] { return Shear(); }, {0.002}, 0.001, 0.625, 625},
      {"shear at the origin moving up", [] { return Shear(); }, {0.002, -0.004}, 0, 0, 625},
      {"shear at the origin moving down", [] { return Shear(); }, {-0.004, 0.002}, 0, 0, 375},
      {"shear at its peak, no move", [] { return Shear(); }, {0.002}, 0.002, 1.25, 250},
  };
  for (const Case& c : cases) {
    auto law = c.make();
    Commit(*law, c.before);
    law->SetTrial(c.eps);
    EXPECT_NEAR(law->Stress(), c.sig, 1e-9 * (1 + std::fabs(c.sig))) << c.name;
    EXPECT_NEAR(law->Tangent(), c.tan, 1e-9 * (1 + std::fabs(c.tan))) << c.name;
  }
}

// An excursion that would change the history (a crack, crushing, yield, a
// new peak), reverted: the committed answers return, and a later trial sees
// no trace of it.
TEST(WallMaterial, RevertRestoresTheCommittedState) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<FrWallLaw>()> make;
    std::vector<double> before;
    double excursion, probe, sig;
  } cases[] = {
      {"concrete crack", [] { return Concrete(); }, {-0.001}, 0.001, -0.0002, 1.25},   // 25000 (-0.0002 + 0.00025)
      {"concrete crushing", [] { return Concrete(); }, {-0.003}, -0.004, -0.0025, -15},
      {"concrete eps_min", [] { return Concrete(); }, {-0.003}, -0.0034, -0.0025, -15},
      {"steel yield", [] { return Steel(); }, {0.001}, 0.01, 0, 0},
      {"shear peak", [] { return Shear(); }, {0.0005}, 0.002, 0.0008, 0.8},
  };
  for (const Case& c : cases) {
    auto law = c.make();
    Commit(*law, c.before);
    const double eps = law->Strain(), sig = law->Stress(), tan = law->Tangent();
    law->SetTrial(c.excursion);
    law->Revert();
    EXPECT_EQ(law->Strain(), eps) << c.name;
    EXPECT_EQ(law->Stress(), sig) << c.name;
    EXPECT_EQ(law->Tangent(), tan) << c.name;
    law->SetTrial(c.probe);
    EXPECT_NEAR(law->Stress(), c.sig, 1e-9 * (1 + std::fabs(c.sig))) << c.name;
  }
}

// Every pair of strains, ordinary and extreme, as committed and trial: never
// NaN; finite but for a hardening bar's stress past a double's range.
TEST(WallMaterial, FiniteStrainsGiveNoNaN) {
  const double big = std::numeric_limits<double>::max(), tiny = std::numeric_limits<double>::denorm_min();
  const std::vector<double> strains{0, tiny, -tiny, 1e-3, -1e-3, 0.5, -0.5, 1e300, -1e300, big, -big};
  struct Case {
    const char* name;
    std::function<std::unique_ptr<FrWallLaw>()> make;
    bool bStressFinite;
  } cases[] = {
      {"concrete", [] { return Concrete(); }, true},
      {"steel", [] { return Steel(); }, false},
      {"steel without hardening", [] { return Steel({400, 200000, 0}); }, true},
      {"shear", [] { return Shear(); }, true},
      {"shear of one branch", [] { return Shear({1.0, 0.001}); }, true},
  };
  for (const Case& c : cases) {
    auto law = c.make();
    for (double from : strains)
      for (double to : strains) {
        law->SetTrial(from);
        law->Commit();
        law->SetTrial(to);
        EXPECT_FALSE(std::isnan(law->Stress())) << c.name << " " << from << " to " << to;
        EXPECT_TRUE(std::isfinite(law->Tangent())) << c.name << " " << from << " to " << to;
        if (c.bStressFinite) {
          EXPECT_TRUE(std::isfinite(law->Stress())) << c.name << " " << from << " to " << to;
        }
        law->Commit();
      }
  }
}

TEST(WallMaterial, Refusals) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  using Make = std::function<std::unique_ptr<FrWallLaw>(std::string&)>;
  auto concrete = [](FrWallConcrete d) -> Make { return [d](std::string& w) { return FrMakeConcreteLaw(d, w); }; };
  auto steel = [](FrWallSteel d) -> Make { return [d](std::string& w) { return FrMakeSteelLaw(d, w); }; };
  auto shear = [](FrWallShear d) -> Make { return [d](std::string& w) { return FrMakeShearLaw(d, w); }; };
  struct Case {
    Make make;
    const char* why;   // null: accepted
  } cases[] = {
      {concrete({0, 0.002, 0.0035, 3, 25000}), "concrete: fck is not a positive number (0)"},
      {concrete({30, nan, 0.0035, 3, 25000}), "concrete: eps0 is not a positive number (nan)"},
      {concrete({30, 0.002, -0.0035, 3, 25000}), "concrete: eps_cu is not a positive number (-0.0035)"},
      {concrete({30, 0.002, 0.0035, inf, 25000}), "concrete: ftk is not a positive number (inf)"},
      {concrete({30, 0.002, 0.0035, 3, -1}), "concrete: E is not a positive number (-1)"},
      {concrete({30, 0.002, 0.0015, 3, 25000}), "concrete: eps_cu 0.0015 is less than eps0 0.002"},
      {concrete({30, 1e-310, 0.0035, 3, 25000}), "concrete: the initial tangent 2 fck / eps0 is past a double's range"},
      {concrete({30, 0.002, 0.002, 3, 25000}), nullptr},   // no plateau
      {steel({0, 200000}), "steel: fy is not a positive number (0)"},
      {steel({400, nan}), "steel: Es is not a positive number (nan)"},
      {steel({400, 200000, -0.01}), "steel: hardening ratio b is not in [0, 1) (-0.01)"},
      {steel({400, 200000, 1}), "steel: hardening ratio b is not in [0, 1) (1)"},
      {steel({400, 200000, nan}), "steel: hardening ratio b is not in [0, 1) (nan)"},
      {steel({400, 200000, 0}), nullptr},
      {shear({0, 0.001}), "shear: tau1 is not a positive number (0)"},
      {shear({1, -0.001}), "shear: gamma1 is not a positive number (-0.001)"},
      {shear({1, 1e-310}), "shear: the initial tangent tau1 / gamma1 is past a double's range"},
      {shear({1, 0.001, 1.5, 0}), "shear: gamma2 is not a positive number (0)"},
      {shear({1, 0.001, inf, 0.003}), "shear: tau2 is not a positive number (inf)"},
      {shear({1, 0.001, 1.5, 0.0005}), "shear: gamma2 0.0005 is not past gamma1 0.001"},
      {shear({1, 0.001, 1.5, 0.001}), "shear: gamma2 0.001 is not past gamma1 0.001"},
      {shear({1, 0.001, 0.8, 0.003}), "shear: tau2 0.8 is less than tau1 1"},
      {shear({1, 0.001, 4, 0.002}), "shear: the second branch (slope 3000) is steeper than the first (1000)"},
      {shear({1, 0.001, 1, 0.003}), nullptr},   // flat second branch
      {shear({1, 0.001, 2, 0.002}), nullptr},   // as steep as the first
  };
  for (const Case& c : cases) {
    std::string why = "left over";
    auto law = c.make(why);
    if (c.why) {
      EXPECT_FALSE(law) << c.why;
      EXPECT_EQ(why, c.why);
    } else {
      EXPECT_TRUE(law) << why;
      EXPECT_EQ(why, "");
    }
  }
}

}  // namespace
