// Gravity and pushovers on spring fixtures: displacement control following
// a softening spring past its peak, a perfectly plastic mechanism (a
// singular tangent), a control degree of freedom on a rigid floor's slave,
// and a step that cannot converge.
#include <gtest/gtest.h>

#include "FrAnalysisFixtures.h"

using namespace frtest;

namespace {

// Ground (0) - softening spring - node 1 - linear spring k2 - node 2, along
// X; node 2 also free in uz on a vertical support spring kv, loaded by
// gravity. The lateral pattern: 1 kN at node 2 along X.
struct Chain {
  FrStructure s;
  int gravity = 0, lateral = 0;
  double k1 = 400, fy = 8, ks = 60, k2 = 900, kv = 5000, W = 30;
};

std::unique_ptr<Chain> MakeChain() {
  auto c = std::make_unique<Chain>();
  const int g = AddNode(c->s, 1, 0, 0, 0), a = AddNode(c->s, 2, 1, 0, 0), b = AddNode(c->s, 3, 2, 0, 0);
  Hold(c->s, g, "111111");
  Hold(c->s, a, "011111");
  Hold(c->s, b, "010111").spring[2] = c->kv;
  Softening rule(c->k1, c->fy, c->ks);
  c->s.elements.push_back(std::make_unique<FrSpring>(g, a, FrVec3::UnitX(), false, rule));
  Spring(c->s, a, b, 0, c->k2);
  c->gravity = Pattern(c->s, "D+0.5L");
  NodalLoad(c->s, c->gravity, b, 2, -c->W);
  c->lateral = Pattern(c->s, "push X");
  NodalLoad(c->s, c->lateral, b, 0, 1.0);
  return c;
}

TEST(FrPushover, FollowsASofteningSpringPastItsPeak) {
  auto c = MakeChain();
  FrAnalysis an(c->s);
  FrResults grav, push;
  std::string err;
  ASSERT_TRUE(an.Gravity(c->gravity, 3, grav, err)) << err;
  EXPECT_NEAR(grav.Displacement(2, 2)[2], -c->W / c->kv, 1e-12);
  FrPushoverSetup p;
  p.nPattern = c->lateral;
  p.nNode = 2;
  p.nComp = 0;
  p.dTarget = 0.08;
  p.nSteps = 40;
  ASSERT_TRUE(an.Pushover(p, push, err)) << err;
  ASSERT_EQ(push.steps.size(), 41u);   // the gravity state and every step
  double peak = 0;
  bool fell = false;
  for (size_t i = 0; i < push.steps.size(); ++i) {
    const FrStepResult& st = push.steps[i];
    EXPECT_NEAR(st.dControl, 0.08 * i / 40, 1e-12);
    // By hand: the chain's force is lambda; node 1 sits where the
    // softening law gives it, node 2 lambda / k2 further.
    const double d1 = push.Displacement((int)i, 1)[0], d2 = push.Displacement((int)i, 2)[0];
    EXPECT_NEAR(st.dLambda, Softening::Law(c->k1, c->fy, c->ks, d1, nullptr), 1e-9);
    EXPECT_NEAR(d2 - d1, st.dLambda / c->k2, 1e-12);
    EXPECT_NEAR(st.reactions[0].global[0], -st.dLambda, 1e-9);
    EXPECT_NEAR(st.reactions[2].global[2], c->W, 1e-9);   // gravity held
    if (st.dLambda < peak - 1e-9) fell = true;
    peak = std::max(peak, st.dLambda);
  }
  EXPECT_LE(peak, c->fy + 1e-9);
  EXPECT_GT(peak, 0.98 * c->fy);
  EXPECT_TRUE(fell);
  // At the end, by hand: d2 = d1 + F / k2 with F = fy - ks (d1 - dy).
  const double dy = c->fy / c->k1, d1 = (0.08 - (c->fy + c->ks * dy) / c->k2) / (1 - c->ks / c->k2);
  EXPECT_NEAR(push.steps.back().dLambda, c->fy - c->ks * (d1 - dy), 1e-9);
}

// Two perfectly plastic springs in parallel: past their yield the tangent
// is zero and the stiffness singular; the push goes on at their sum.
TEST(FrPushover, PerfectlyPlasticMechanism) {
  FrStructure s;
  const int g = AddNode(s, 1, 0, 0, 0), a = AddNode(s, 2, 0, 0, 3);
  Hold(s, g, "111111");
  Hold(s, a, "011111");
  Bilinear r1(1000, 5), r2(300, 4);
  s.elements.push_back(std::make_unique<FrSpring>(g, a, FrVec3::UnitX(), false, r1));
  s.elements.push_back(std::make_unique<FrSpring>(g, a, FrVec3::UnitX(), false, r2));
  const int lat = Pattern(s, "X");
  NodalLoad(s, lat, a, 0, 2.0);
  FrAnalysis an(s);
  FrPushoverSetup p;
  p.nPattern = lat;
  p.nNode = a;
  p.dTarget = 0.05;
  p.nSteps = 25;
  FrResults res;
  std::string err;
  ASSERT_TRUE(an.Pushover(p, res, err)) << err;
  ASSERT_EQ(res.steps.size(), 26u);
  for (const FrStepResult& st : res.steps) {
    const double d = st.dControl;
    const double F = std::min(1000 * d, 5.0) + std::min(300 * d, 4.0);
    EXPECT_NEAR(2 * st.dLambda, F, 1e-9) << d;
  }
  EXPECT_NEAR(2 * res.steps.back().dLambda, 9, 1e-9);
  std::vector<FrHingeReport> h;
  s.elements[1]->Hinges(h);
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].nState, 1);
  EXPECT_NEAR(h[0].dForce, 4, 1e-9);
}

// A rigid floor pushed at a corner slave's ux: the control is a row of
// several free coordinates (the master's ux and rz).
TEST(FrPushover, ControlAtARigidFloorsSlave) {
  FrStructure s;
  const double a = 4, b = 2.5, kx = 1000, ky = 1600;
  const int m = AddNode(s, 100, 0, 0, 3);
  Hold(s, m, "001110");
  FrRigidLink link;
  link.nId = 9;
  link.master = m;
  link.dofs = {true, true, false, false, false, true};
  const double xs[4] = {a, -a, -a, a}, ys[4] = {b, b, -b, -b};
  for (int i = 0; i < 4; ++i) {
    const int sl = AddNode(s, 101 + i, xs[i], ys[i], 3);
    FrSupport& sp = Hold(s, sl, "001110");
    sp.spring[0] = kx;
    sp.spring[1] = ky;
    link.slaves.push_back(sl);
  }
  s.rigid.push_back(link);
  const int lat = Pattern(s, "corner");
  NodalLoad(s, lat, 1, 0, 1.0);
  FrAnalysis an(s);
  FrPushoverSetup p;
  p.nPattern = lat;
  p.nNode = 1;
  p.dTarget = 0.01;
  p.nSteps = 4;
  FrResults res;
  std::string err;
  ASSERT_TRUE(an.Pushover(p, res, err)) << err;
  // u_s = P (1 / (4 kx) + b² / k_theta), k_theta = 4 (kx b² + ky a²).
  const double flex = 1 / (4 * kx) + b * b / (4 * (kx * b * b + ky * a * a));
  for (const FrStepResult& st : res.steps) EXPECT_NEAR(st.dLambda, st.dControl / flex, 1e-8);
  EXPECT_NEAR(res.Displacement(4, 1)[0], 0.01, 1e-14);
}

TEST(FrPushover, StepsHalvedAndAStepThatCannotConverge) {
  auto build = [](double maxStep, double limit) {
    auto s = std::make_unique<FrStructure>();
    const int g = AddNode(*s, 1, 0, 0, 0), a = AddNode(*s, 2, 0, 0, 3);
    Hold(*s, g, "111111");
    Hold(*s, a, "011111");
    s->elements.push_back(std::make_unique<Fussy>(g, a, 100, maxStep, limit));
    const int lat = Pattern(*s, "X");
    NodalLoad(*s, lat, a, 0, 1.0);
    return s;
  };
  FrPushoverSetup p;
  p.nPattern = 0;
  p.nNode = 1;
  p.dTarget = 0.1;
  p.nSteps = 10;
  {
    // A step of 0.01 halved twice to pass, its second half tried whole
    // again (and halved) before its quarters finish it.
    auto s = build(0.004, 1e9);
    FrAnalysis an(*s);
    FrResults res;
    std::string err;
    ASSERT_TRUE(an.Pushover(p, res, err)) << err;
    ASSERT_EQ(res.steps.size(), 11u);
    EXPECT_EQ(res.steps[3].nCuts, 3);
    EXPECT_NEAR(res.steps[3].dLambda, 100 * 0.03, 1e-9);
    ASSERT_EQ(res.notes.size(), 10u);
    EXPECT_EQ(res.notes[2], "pushover: step 3 (control 0.03 m) halved 3 times");
  }
  {
    auto s = build(1e9, 0.055);
    FrAnalysis an(*s);
    FrResults res;
    std::string err;
    ASSERT_FALSE(an.Pushover(p, res, err));
    EXPECT_EQ(err,
              "pushover: step 6 (control 0.06 m) does not converge when halved 10 times (at control 0.055 m, "
              "factor 5.5): element 0 (fussy 77) finds no state");
    EXPECT_EQ(res.steps.size(), 6u);   // the start and steps 1 to 5
    ASSERT_TRUE(res.stop);
    EXPECT_EQ(res.stop->nStep, 5);
    EXPECT_EQ(res.stop->strPlace, "fussy 77");
    EXPECT_EQ(res.stop->strReason, err);
  }
  {
    // The same spring under gravity along its axis: gravity gives way, at
    // its factor 0.5 (steps of 0.1 up to 1).
    auto s = build(1e9, 0.055);
    const int g = Pattern(*s, "D+0.5L");
    NodalLoad(*s, g, 1, 0, 10.0);
    FrAnalysis an(*s);
    FrResults res;
    std::string err;
    ASSERT_FALSE(an.Gravity(g, 10, res, err));
    EXPECT_EQ(err,
              "gravity: step 6 (factor 0.6) does not converge when halved 10 times (at factor 0.55): element 0 "
              "(fussy 77) finds no state");
    ASSERT_EQ(res.steps.size(), 5u);
    ASSERT_TRUE(res.stop);
    EXPECT_EQ(res.stop->nStep, 4);
    EXPECT_EQ(res.stop->strPlace, "fussy 77");
    EXPECT_EQ(res.stop->strReason, err);
  }
}

TEST(FrPushover, Refusals) {
  auto c = MakeChain();
  struct Case {
    FrPushoverSetup setup;
    const char* message;
  };
  FrPushoverSetup base;
  base.nPattern = c->lateral;
  base.nNode = 2;
  base.dTarget = 0.05;
  std::vector<Case> cases;
  {
    Case k{base, "pushover: the control degree of freedom node 3 uy cannot move (held, or nothing connects it)"};
    k.setup.nComp = 1;
    cases.push_back(k);
  }
  {
    Case k{base, "pushover: lateral pattern 'D+0.5L' does not move the control degree of freedom node 3 ux"};
    k.setup.nPattern = c->gravity;
    cases.push_back(k);
  }
  {
    Case k{base, "pushover: control node index 9 out of range"};
    k.setup.nNode = 9;
    cases.push_back(k);
  }
  for (const Case& k : cases) {
    auto s = MakeChain();
    FrAnalysis an(s->s);
    FrResults res;
    std::string err;
    EXPECT_FALSE(an.Pushover(k.setup, res, err));
    EXPECT_EQ(err, k.message);
    EXPECT_FALSE(res.stop) << "a refusal, not the structure giving way";
  }
  // One push a structure: its elements keep the state the first left.
  FrAnalysis an(c->s);
  FrResults res;
  std::string err;
  ASSERT_TRUE(an.Pushover(base, res, err)) << err;
  EXPECT_FALSE(res.stop);
  EXPECT_FALSE(an.Pushover(base, res, err));
  EXPECT_EQ(err, "pushover: the elements hold another analysis' state; build the structure again");
}

}  // namespace
