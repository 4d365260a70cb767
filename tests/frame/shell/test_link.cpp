// The two-node link: each component's end forces worked by hand, a rigid
// motion straining nothing and any forces balancing, a component following
// its hinge rule through a small Newton, and the data it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FrLink.h"
#include "ShellFixtures.h"

using namespace shelltest;

namespace {

// A bilinear rule with kinematic hardening, alike both ways: an
// elastic-perfectly-plastic spring of (1 - a) k0 yielding at (1 - a) Fy in
// parallel with an elastic one of a k0.
class Bilinear : public FrHingeRule {
 public:
  Bilinear(double k0, double fy, double a) : m_k0(k0), m_fy(fy), m_a(a) {}
  std::unique_ptr<FrHingeRule> Clone() const override { return std::make_unique<Bilinear>(*this); }
  void SetTrial(double d) override {
    m_d = d;
    const double k1 = (1 - m_a) * m_k0, f1y = (1 - m_a) * m_fy;
    m_dp = m_dpC;
    double f1 = k1 * (d - m_dp);
    m_yield = std::abs(f1) > f1y;
    if (m_yield) {
      f1 = std::copysign(f1y, f1);
      m_dp = d - f1 / k1;
    }
    m_f = f1 + m_a * m_k0 * d;
  }
  double Force() const override { return m_f; }
  double Tangent() const override { return m_yield ? m_a * m_k0 : m_k0; }
  double Deformation() const override { return m_d; }
  void Commit() override {
    m_energy += (1 - m_a) * m_fy * std::abs(m_dp - m_dpC);
    m_dpC = m_dp;
    m_dC = m_d;
    m_yieldC = m_yield;
  }
  void Revert() override { SetTrial(m_dC); }
  double InitialStiffness() const override { return m_k0; }
  double YieldForce(int) const override { return m_fy; }
  double YieldDeformation(int) const override { return m_fy / m_k0; }
  FrHingeState State() const override { return m_yieldC ? 1 : 0; }
  double BackboneForce(double d) const override {
    const double dy = m_fy / m_k0;
    return std::abs(d) <= dy ? m_k0 * d : std::copysign(m_fy + m_a * m_k0 * (std::abs(d) - dy), d);
  }
  double Dissipated() const override { return m_energy; }

 private:
  double m_k0, m_fy, m_a;
  double m_d = 0, m_dC = 0, m_dp = 0, m_dpC = 0, m_f = 0, m_energy = 0;
  bool m_yield = false, m_yieldC = false;
};

using Vec12 = Eigen::Matrix<double, 12, 1>;

// Translations and rotations of the two ends (global) as one vector.
Vec12 Ends(const FrVec3& ui, const FrVec3& ri, const FrVec3& uj, const FrVec3& rj) {
  Vec12 v;
  v << ui, ri, uj, rj;
  return v;
}

std::unique_ptr<FrLink> Make(const FrLinkData& d) {
  std::string why;
  auto l = FrMakeLink(d, why);
  EXPECT_TRUE(l) << why;
  return l;
}

}  // namespace

// A link 2 m long along its x axis, which is global Y (its y is -X, its z
// Z), k = 10 20 30 40 50 60: a deformation of each component alone, and end
// j's rotation alone (a relative rotation and, at mid-length, a shear of
// -L/2 times it), give the end forces worked by hand: the shear's moment
// V L / 2 at each end.
TEST(FrLink, EachComponentsEndForcesByHand) {
  const FrVec3 ex(0, 1, 0), ey(-1, 0, 0), ez(0, 0, 1), Z3 = FrVec3::Zero();
  const double L = 2, e = 1e-3;
  FrLinkData d;
  d.nKey = 5;
  d.ni = 0;
  d.nj = 1;
  d.xi = FrVec3(1, 2, 3);
  d.xj = d.xi + L * ex;
  d.ex = ex;
  d.ey = ey;
  d.k = {10, 20, 30, 40, 50, 60};
  auto link = Make(d);
  ASSERT_TRUE(link);
  struct Case {
    const char* name;
    Vec12 u, f;
  };
  const Case cases[] = {
      {"N", Ends(Z3, Z3, e * ex, Z3), Ends(-10 * e * ex, Z3, 10 * e * ex, Z3)},
      {"Vy", Ends(Z3, Z3, e * ey, Z3), Ends(-20 * e * ey, -20 * e * L / 2 * ez, 20 * e * ey, -20 * e * L / 2 * ez)},
      {"Vz", Ends(Z3, Z3, e * ez, Z3), Ends(-30 * e * ez, 30 * e * L / 2 * ey, 30 * e * ez, 30 * e * L / 2 * ey)},
      {"T", Ends(Z3, Z3, Z3, e * ex), Ends(Z3, -40 * e * ex, Z3, 40 * e * ex)},
      {"My", Ends(Z3, -e / 2 * ey, Z3, e / 2 * ey), Ends(Z3, -50 * e * ey, Z3, 50 * e * ey)},
      {"Mz", Ends(Z3, -e / 2 * ez, Z3, e / 2 * ez), Ends(Z3, -60 * e * ez, Z3, 60 * e * ez)},
      // dMz = e, dVy = -e L / 2: Vy = -20 e L / 2 acting at j along ey.
      {"end j turning about z", Ends(Z3, Z3, Z3, e * ez),
       Ends(20 * e * L / 2 * ey, -60 * e * ez + 20 * e * L * L / 4 * ez, -20 * e * L / 2 * ey,
            60 * e * ez + 20 * e * L * L / 4 * ez)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Eigen::VectorXd f;
    Eigen::MatrixXd K, K0;
    ASSERT_TRUE(link->Trial(c.u, f, &K));
    EXPECT_LT((f - c.f).norm(), 1e-12) << f.transpose() << "\n" << c.f.transpose();
    link->InitialStiffness(K0);
    EXPECT_LT((K * c.u - c.f).norm(), 1e-12);
    EXPECT_LT((K0 - K).norm(), 1e-12 * K.norm());
  }
  std::vector<FrHingeReport> h;
  link->Hinges(h);
  EXPECT_TRUE(h.empty());
}

// A skew link (its x axis off its chord) of non-zero and of no length:
// rigid motions strain nothing, and any end displacements give end forces
// that balance (no resultant force, no resultant moment).
TEST(FrLink, RigidMotionStrainsNothingAndForcesBalance) {
  const FrVec3 xi(1, -2, 0.5);
  for (const FrVec3& chord : {FrVec3(1.5, 2, 0.5), FrVec3(0, 0, 0)}) {
    SCOPED_TRACE(testing::Message() << "chord " << chord.transpose());
    FrLinkData d;
    d.nKey = 9;
    d.ni = 3;
    d.nj = 4;
    d.xi = xi;
    d.xj = xi + chord;
    d.ex = FrVec3(1, 1, 1);
    d.ey = FrVec3(1, -1, 0);
    d.k = {1e5, 2e4, 3e4, 4e3, 5e3, 6e3};
    auto link = Make(d);
    ASSERT_TRUE(link);
    EXPECT_NEAR((link->Axes() * link->Axes().transpose() - Eigen::Matrix3d::Identity()).norm(), 0, 1e-15);
    EXPECT_NEAR(link->Axes().determinant(), 1, 1e-15);

    const FrVec3 a(1e-3, -2e-3, 3e-3), r(2e-3, 1e-3, -1.5e-3), p(4, 5, -6);
    Eigen::VectorXd f;
    ASSERT_TRUE(link->Trial(Ends(a + r.cross(xi - p), r, a + r.cross(d.xj - p), r), f, nullptr));
    EXPECT_LT(f.norm(), 1e-12);

    Vec12 u;
    for (int i = 0; i < 12; ++i) u(i) = 1e-3 * std::cos(0.3 + 2.1 * i);
    ASSERT_TRUE(link->Trial(u, f, nullptr));
    EXPECT_GT(f.norm(), 1.0);
    const FrVec3 Fi = f.segment<3>(0), Fj = f.segment<3>(6);
    EXPECT_LT((Fi + Fj).norm(), 1e-12 * f.norm());
    const FrVec3 M = f.segment<3>(3) + f.segment<3>(9) + xi.cross(Fi) + d.xj.cross(Fj);
    EXPECT_LT(M.norm(), 1e-12 * f.norm() * 10);
  }
}

// A link 1.5 m long whose Vy follows a bilinear rule (k0 1000 kN/m, yield
// 50 kN, hardening 5 %), its end i held and end j free along its y alone:
// under 30 kN it stays elastic (0.03 m); under 60 kN it yields
// (0.05 + 10 / 50 = 0.25 m); back at 0 it keeps 0.25 - 60 / 1000 = 0.19 m
// and has dissipated 47.5 kN x 0.2 m. A reverted trial leaves the committed
// state. The hinge report is the component's (end 0, Vy).
TEST(FrLink, RuleComponentFollowsItsCurve) {
  FrLinkData d;
  d.nKey = 11;
  d.ni = 0;
  d.nj = 1;
  d.xj = FrVec3(1.5, 0, 0);
  d.k = {1e6, -1, 1e6, 1e6, 1e6, 1e6};   // Vy's k is the rule's to replace
  d.rule[1] = std::make_shared<Bilinear>(1000, 50, 0.05);
  auto owned = Make(d);
  ASSERT_TRUE(owned);
  Rig rig(2);
  FrLink* link = owned.get();
  rig.elems.push_back(std::move(owned));
  rig.Hold(0);
  rig.Hold(1);
  rig.held[6 + 1] = false;

  Eigen::MatrixXd K0;
  link->InitialStiffness(K0);
  EXPECT_DOUBLE_EQ(K0(7, 7), 1000);

  struct Step {
    double P, u;
    int state;
  };
  const Step steps[] = {{30, 0.03, 0}, {60, 0.25, 1}, {0, 0.19, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "P = " << s.P);
    rig.P(7) = s.P;
    ASSERT_TRUE(rig.Solve(1e-12));
    EXPECT_NEAR(rig.u(7), s.u, 1e-12);
    std::vector<FrHingeReport> h;
    link->Hinges(h);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].nEnd, 0);
    EXPECT_EQ(h[0].nComp, 1);
    EXPECT_NEAR(h[0].dForce, s.P, 1e-9);
    EXPECT_NEAR(h[0].dDeformation, s.u, 1e-12);
    EXPECT_EQ(h[0].nState, s.state);
    EXPECT_NEAR(link->Forces()(1), s.P, 1e-9);
    // The held end j's rotation about z takes the shear's half moment.
    EXPECT_NEAR(rig.R(6 + 5), -s.P * 1.5 / 2, 1e-9);
  }
  EXPECT_NEAR(link->HingeEnergy(), 47.5 * 0.2, 1e-9);

  // A trial far past yield, reverted and committed: nothing of it stays.
  Eigen::VectorXd f;
  Vec12 u = Vec12::Zero();
  u(7) = 1.0;
  ASSERT_TRUE(link->Trial(u, f, nullptr));
  link->Revert();
  link->Commit();
  EXPECT_NEAR(link->HingeEnergy(), 47.5 * 0.2, 1e-9);
  EXPECT_NEAR(link->Deformations()(1), 0.19, 1e-12);
  EXPECT_NEAR(link->Forces()(1), 0, 1e-9);
  u(7) = 0.19;
  ASSERT_TRUE(link->Trial(u, f, nullptr));
  EXPECT_NEAR(f(7), 0, 1e-9);
}

// Data a link refuses, each with the reason naming it.
TEST(FrLink, RefusesBadData) {
  FrLinkData ok;
  ok.nKey = 3;
  ok.ni = 0;
  ok.nj = 1;
  ok.xj = FrVec3(1, 0, 0);
  ok.k = {1, 1, 1, 1, 1, 1};
  struct Case {
    const char* name;
    FrLinkData d;
    const char* why;
  };
  std::vector<Case> cases;
  cases.push_back({"one node", ok, "one node"});
  cases.back().d.nj = 0;
  cases.push_back({"no ex", ok, "no length"});
  cases.back().d.ex = FrVec3::Zero();
  cases.push_back({"skew axes", ok, "not orthogonal"});
  cases.back().d.ey = FrVec3(0.1, 1, 0);
  cases.push_back({"negative k", ok, "stiffness of My"});
  cases.back().d.k[4] = -1;
  cases.push_back({"k not a number", ok, "stiffness of N"});
  cases.back().d.k[0] = std::nan("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(FrMakeLink(c.d, why));
    EXPECT_EQ(why.rfind("link 3: ", 0), 0u) << why;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}
