// Degrees of freedom and constraints on fixtures solved by hand: a rigid
// floor moving its nodes as one piece, a rigid arm in three dimensions, a
// skewed support with a spring, a member's own loads; and the refusals.
#include <gtest/gtest.h>

#include <functional>

#include "FrAnalysisFixtures.h"

using namespace frtest;

namespace {

// A floor at z = 3: a master at the origin (held out of plane) and four
// slaves at (+-a, +-b) following it in ux, uy, rz, each on a support held
// out of plane with springs kx, ky to the ground.
struct Floor {
  FrStructure s;
  int master = 0;
  int slaves[4] = {};
  double a = 4, b = 2.5, kx = 1000, ky = 1600;
};

std::unique_ptr<Floor> MakeFloor() {
  auto f = std::make_unique<Floor>();
  f->master = AddNode(f->s, 100, 0, 0, 3);
  Hold(f->s, f->master, "001110");
  const double xs[4] = {f->a, -f->a, -f->a, f->a}, ys[4] = {f->b, f->b, -f->b, -f->b};
  FrRigidLink link;
  link.nId = 9;
  link.master = f->master;
  link.dofs = {true, true, false, false, false, true};
  for (int i = 0; i < 4; ++i) {
    f->slaves[i] = AddNode(f->s, 101 + i, xs[i], ys[i], 3);
    FrSupport& sp = Hold(f->s, f->slaves[i], "001110");
    sp.spring[0] = f->kx;
    sp.spring[1] = f->ky;
    link.slaves.push_back(f->slaves[i]);
  }
  f->s.rigid.push_back(link);
  return f;
}

TEST(FrConstraints, RigidFloorMovesAsOnePiece) {
  auto f = MakeFloor();
  const double P = 12;
  const int p = Pattern(f->s, "push");
  NodalLoad(f->s, p, f->slaves[0], 0, P);   // at (a, b) along X
  FrAnalysis an(f->s);
  FrResults res;
  std::string err;
  ASSERT_TRUE(an.Linear(res, err)) << err;
  EXPECT_EQ(an.Dofs().Free(), 3);
  // By hand: u = P / (4 kx), theta = -b P / (4 (kx b² + ky a²)), v = 0.
  const double u = P / (4 * f->kx), th = -f->b * P / (4 * (f->kx * f->b * f->b + f->ky * f->a * f->a));
  const FrDofs6 m = res.Displacement(0, f->master);
  EXPECT_NEAR(m[0], u, 1e-12);
  EXPECT_NEAR(m[1], 0, 1e-12);
  EXPECT_NEAR(m[5], th, 1e-12);
  double sumX = 0, sumY = 0, mom = 0;
  for (int i = 0; i < 4; ++i) {
    const int sl = f->slaves[i];
    const FrVec3 r = f->s.nodes[sl].x - f->s.nodes[f->master].x;
    const FrDofs6 d = res.Displacement(0, sl);
    // The rigid-body formula from the master's motion.
    EXPECT_NEAR(d[0], m[0] - r.y() * m[5], 1e-12);
    EXPECT_NEAR(d[1], m[1] + r.x() * m[5], 1e-12);
    EXPECT_NEAR(d[5], m[5], 1e-12);
    EXPECT_EQ(d[2], 0);
    const FrReaction& rc = res.steps[0].reactions[1 + i];
    ASSERT_EQ(rc.nNode, sl);
    EXPECT_NEAR(rc.global[0], -f->kx * d[0], 1e-9);
    EXPECT_NEAR(rc.global[1], -f->ky * d[1], 1e-9);
    sumX += rc.global[0];
    sumY += rc.global[1];
    mom += r.x() * rc.global[1] - r.y() * rc.global[0];
  }
  // The ground balances the load: force and moment about the master.
  EXPECT_NEAR(sumX, -P, 1e-9);
  EXPECT_NEAR(sumY, 0, 1e-9);
  EXPECT_NEAR(mom, f->b * P, 1e-9);
  // One case of several: a load at the master along Y, a translation.
  const int q = Pattern(f->s, "master Y");
  NodalLoad(f->s, q, f->master, 1, P);
  FrAnalysis an2(f->s);
  ASSERT_TRUE(an2.Linear(res, err, {}, {q})) << err;
  ASSERT_EQ(res.steps.size(), 1u);
  EXPECT_EQ(res.steps[0].strCase, "master Y");
  EXPECT_NEAR(res.Displacement(0, f->slaves[2])[1], P / (4 * f->ky), 1e-12);
  EXPECT_NEAR(res.Displacement(0, f->master)[5], 0, 1e-12);
}

TEST(FrConstraints, RigidFloorModesCarryTheSlavesMass) {
  auto f = MakeFloor();
  const double m = 2.5;
  for (int sl : f->slaves) {
    SetMass(f->s, sl, 0, m);
    SetMass(f->s, sl, 1, m);
  }
  FrAnalysis an(f->s);
  FrModes modes;
  std::string err;
  ASSERT_TRUE(an.Modes(3, modes, err)) << err;
  ASSERT_EQ(modes.modes.size(), 3u);
  // Translations sqrt(kx / m), sqrt(ky / m); torsion sqrt(k_theta / J).
  const double wx = std::sqrt(f->kx / m), wy = std::sqrt(f->ky / m);
  const double r2 = f->a * f->a + f->b * f->b;
  const double wt = std::sqrt((f->kx * f->b * f->b + f->ky * f->a * f->a) / (m * r2));
  std::vector<double> want = {wx, wy, wt};
  std::sort(want.begin(), want.end());
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(modes.modes[i].dOmega / want[i], 1, 1e-9) << i;
  // Participation: the X mode takes the whole mass along X.
  EXPECT_NEAR(modes.dTotalMassX, 4 * m, 1e-12);
  for (const FrMode& md : modes.modes) {
    if (std::abs(md.dOmega - wx) < 1e-6) {
      EXPECT_NEAR(md.dRatioX, 1, 1e-9);
    }
    if (std::abs(md.dOmega - wt) < 1e-6) {
      EXPECT_NEAR(md.dRatioX + md.dRatioY, 0, 1e-9);
    }
  }
}

// A rigid arm along X: master at the origin free in uz and ry, a slave at
// (L, 0, 0) following it in all six; a vertical spring under each. A load
// at the slave: uz_s = P / k, uz_m = 0, ry_m = -P / (k L).
TEST(FrConstraints, RigidArmInThreeDimensions) {
  FrStructure s;
  const double L = 2, k = 500, P = -7;
  const int m = AddNode(s, 1, 0, 0, 0), sl = AddNode(s, 2, L, 0, 0);
  Hold(s, m, "110101").spring[2] = k;
  Hold(s, sl, "000000").spring[2] = k;
  FrRigidLink link;
  link.nId = 4;
  link.master = m;
  link.slaves = {sl};
  link.dofs = {true, true, true, true, true, true};
  s.rigid.push_back(link);
  const int p = Pattern(s, "P");
  NodalLoad(s, p, sl, 2, P);
  FrAnalysis an(s);
  FrResults res;
  std::string err;
  ASSERT_TRUE(an.Linear(res, err)) << err;
  EXPECT_NEAR(res.Displacement(0, m)[2], 0, 1e-13);
  EXPECT_NEAR(res.Displacement(0, m)[4], -P / (k * L), 1e-13);
  EXPECT_NEAR(res.Displacement(0, sl)[2], P / k, 1e-13);
  EXPECT_NEAR(res.Displacement(0, sl)[4], -P / (k * L), 1e-13);
  EXPECT_NEAR(res.steps[0].reactions[1].global[2], -P, 1e-9);
  EXPECT_NEAR(res.steps[0].reactions[0].global[2], 0, 1e-9);
}

// A node on a support turned 30° about Z, held along its x' and free along
// y' (a spring ks there), joined along global X to a held node by a spring
// ke; a load P along X. Along y' = (-sin, cos, 0): the stiffness ks + ke
// sin², the load -P sin.
TEST(FrConstraints, SkewedSupportAndItsSpring) {
  FrStructure s;
  const double c = std::cos(kPi / 6), sn = std::sin(kPi / 6), ks = 300, ke = 800, P = 10;
  const int g = AddNode(s, 1, -1, 0, 0), nd = AddNode(s, 2, 0, 0, 0);
  Hold(s, g, "111111");
  FrSupport& sp = Hold(s, nd, "101111");
  sp.axes << c, sn, 0, -sn, c, 0, 0, 0, 1;
  sp.spring[1] = ks;
  Spring(s, g, nd, 0, ke);
  const int p = Pattern(s, "P");
  NodalLoad(s, p, nd, 0, P);
  FrAnalysis an(s);
  FrResults res;
  std::string err;
  ASSERT_TRUE(an.Linear(res, err)) << err;
  ASSERT_EQ(an.Dofs().Free(), 1);
  EXPECT_EQ(an.Dofs().DofName(0), "node 2 support y'");
  const double q = -P * sn / (ks + ke * sn * sn);
  const FrDofs6 d = res.Displacement(0, nd);
  EXPECT_NEAR(d[0], -sn * q, 1e-13);
  EXPECT_NEAR(d[1], c * q, 1e-13);
  const FrReaction& r = res.steps[0].reactions[1];
  // Along y' only the spring: -ks q; the whole along X and Y closes with
  // the held node's reaction -ke d_x.
  EXPECT_NEAR(r.local[1], -ks * q, 1e-10);
  const double fe = ke * d[0];   // the element's force at the node, along X
  EXPECT_NEAR(r.global[0], fe - P, 1e-10);
  EXPECT_NEAR(r.local[0], c * (fe - P), 1e-10);
  EXPECT_NEAR(res.steps[0].reactions[0].global[0], -fe, 1e-10);
}

// A bar carrying its own axial load q over L, between a held node and a
// node free along X: u = qL / 2k, the held end takes the whole qL; under
// gravity the same in steps of the factor.
TEST(FrConstraints, ElementsOwnLoads) {
  FrStructure s;
  const double k = 250, L = 3, q = 4;
  const int a = AddNode(s, 1, 0, 0, 0), b = AddNode(s, 2, L, 0, 0);
  Hold(s, a, "111111");
  Hold(s, b, "011111");
  s.elements.push_back(std::make_unique<LoadedBar>(a, b, k, L));
  const int p = Pattern(s, "own");
  FrSpanLoad sl;
  sl.a = 0;
  sl.b = L;
  sl.qa = sl.qb = FrVec3(q, 0, 0);
  s.patterns[p].span.push_back({0, {sl}});
  {
    FrAnalysis an(s);
    FrResults res;
    std::string err;
    ASSERT_TRUE(an.Linear(res, err)) << err;
    EXPECT_NEAR(res.Displacement(0, b)[0], q * L / (2 * k), 1e-13);
    EXPECT_NEAR(res.steps[0].reactions[0].global[0], -q * L, 1e-10);
    EXPECT_NEAR(res.steps[0].reactions[1].global[0], 0, 1e-10);
    std::vector<double> seen;
    ASSERT_TRUE(an.Gravity(p, 4, res, err, [&](const FrStepInfo& i) { seen.push_back(i.step.dLambda); })) << err;
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(seen[i], 0.25 * (i + 1), 1e-15);
      EXPECT_NEAR(res.Displacement(i, b)[0], seen[i] * q * L / (2 * k), 1e-13);
      EXPECT_NEAR(res.steps[i].reactions[0].global[0], -seen[i] * q * L, 1e-10);
    }
  }
}

struct Refusal {
  const char* name;
  std::function<void(FrStructure&)> build;
  int analysis;   // 0 linear, 1 history
  const char* message;
};

void TwoNodes(FrStructure& s) {
  AddNode(s, 1, 0, 0, 0);
  AddNode(s, 2, 1, 0, 0);
  Hold(s, 0, "111111");
  Hold(s, 1, "011111");
  Spring(s, 0, 1, 0, 100);
  SetMass(s, 1, 0, 1);
}

TEST(FrConstraints, Refusals) {
  const std::vector<Refusal> cases = {
      {"slave held on a component the link moves",
       [](FrStructure& s) {
         auto f = MakeFloor();
         s = std::move(f->s);
         s.supports[1].held[0] = true;
       },
       0, "rigid link 9: slave node 101 is held by its support on ux, which the link moves"},
      {"slave of a skewed support held across a moved component",
       [](FrStructure& s) {
         auto f = MakeFloor();
         s = std::move(f->s);
         const double c = std::cos(0.3), sn = std::sin(0.3);
         s.supports[2].axes << 1, 0, 0, 0, c, sn, 0, -sn, c;   // z' leans into y
       },
       0, "rigid link 9: slave node 102 is held by its support on uz', which the link moves"},
      {"a slave that masters a later link",
       [](FrStructure& s) {
         auto f = MakeFloor();
         s = std::move(f->s);
         FrRigidLink l;
         l.nId = 10;
         l.master = 1;   // a slave of link 9
         l.slaves = {};
         l.dofs = {true, true, false, false, false, true};
         const int extra = AddNode(s, 200, 9, 9, 3);
         l.slaves.push_back(extra);
         s.rigid.push_back(l);
       },
       0, "rigid link 9: slave node 101 is the master of rigid link 10 (chained links)"},
      {"a master that is a slave of a later link",
       [](FrStructure& s) {
         auto f = MakeFloor();
         s = std::move(f->s);
         FrRigidLink l;
         l.nId = 10;
         const int extra = AddNode(s, 200, 9, 9, 3);
         l.master = extra;
         l.slaves = {0};   // the floor's master
         l.dofs = {true, false, false, false, false, false};
         s.rigid.insert(s.rigid.begin(), l);
       },
       0, "rigid link 10: slave node 100 is the master of rigid link 9 (chained links)"},
      {"slave of two links",
       [](FrStructure& s) {
         auto f = MakeFloor();
         s = std::move(f->s);
         FrRigidLink l;
         l.nId = 10;
         l.master = AddNode(s, 200, 9, 9, 3);
         l.slaves = {2};
         l.dofs = {true, false, false, false, false, false};
         s.rigid.push_back(l);
       },
       0, "rigid link 10: slave node 102 is a slave of rigid link 9 too"},
      {"node index out of range",
       [](FrStructure& s) {
         TwoNodes(s);
         Spring(s, 1, 5, 0, 10);
       },
       0, "element 1 (spring 0): node index 5 out of range"},
      {"nothing holds it",
       [](FrStructure& s) {
         TwoNodes(s);
         s.supports[1].held[1] = false;
       },
       0, "linear cases: nothing holds node 2 uy (the stiffness is singular there)"},
      {"times that do not increase", [](FrStructure& s) { TwoNodes(s); }, 1,
       "ground record: sample 2 (t = 0.01 s) does not follow t = 0.01 s"},
      {"an element whose loads do not balance its forces",
       [](FrStructure& s) {
         TwoNodes(s);
         s.elements.push_back(std::make_unique<LoadedBar>(0, 1, 50, 2, 0.5));
         const int p = Pattern(s, "own");
         FrSpanLoad l;
         l.b = 2;
         l.qa = l.qb = FrVec3(3, 0, 0);
         s.patterns[p].span.push_back({1, {l}});
       },
       0, "linear case 'own': equilibrium along X is off by -3 kN (reactions -6, nodal loads 0, element loads 3)"},
      {"a support whose axes are not orthonormal",
       [](FrStructure& s) {
         TwoNodes(s);
         s.supports[1].axes(0, 1) = 0.1;
       },
       0, "support at node 2: its axes are not a right-handed orthonormal set"},
  };
  for (const Refusal& c : cases) {
    FrStructure s;
    c.build(s);
    FrAnalysis an(s);
    std::string err;
    bool ok = false;
    if (c.analysis == 0) {
      FrResults res;
      ok = an.Linear(res, err);
    } else {
      FrHistorySetup h;
      h.record.t = {0, 0.01, 0.01, 0.02};
      h.record.a = {0, 1, 1, 0};
      FrResults res;
      ok = an.History(h, res, err);
    }
    EXPECT_FALSE(ok) << c.name;
    EXPECT_EQ(err, c.message) << c.name;
  }
}

}  // namespace
