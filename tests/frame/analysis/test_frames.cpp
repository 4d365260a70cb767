// The analyses on beam-columns: a fixed-base portal pushed to its
// mechanism (virtual work, the hinges' order by hand), a cantilever with a
// FEMA hinge past its drop, two whose hinges drop in turn, a cantilever
// column's stiffness under P-Delta, and a beam that can no longer carry its
// floor stopping the push.
#include <gtest/gtest.h>

#include <array>

#include "FrAnalysisFixtures.h"
#include "FrBeam.h"

using namespace frtest;

namespace {

FrSection Section(double I) {
  FrSection s;
  s.E = 2.0e8;
  s.G = 8.0e7;
  s.A = 1.0;   // nearly rigid axially, as the hand calculations assume
  s.J = 1e-4;
  s.Iy = I;
  s.Iz = I;
  return s;
}

std::shared_ptr<const FrHingeRule> Rule(const FrBackbone& b) {
  std::string why;
  std::unique_ptr<FrHingeRule> r = FrMakeHingeRule(b, b, FrHysteresis::kElasticUnload, why);
  EXPECT_TRUE(r) << why;
  return std::shared_ptr<const FrHingeRule>(std::move(r));
}

std::shared_ptr<const FrHingeRule> Plastic(double Mp, double thetaY) {
  FrBackbone b;
  b.points = {{thetaY, Mp}};
  b.dSlopeAfter = 0;
  return Rule(b);
}

FrBeam* AddBeam(FrStructure& s, int ni, int nj, const FrSection& sec, const FrVec3& ez,
                const std::vector<FrHingeDef>& hinges = {}) {
  FrBeamData d;
  d.nKey = 500 + (int)s.elements.size();
  d.ni = ni;
  d.nj = nj;
  d.xi = s.nodes[ni].x;
  d.xj = s.nodes[nj].x;
  d.ez = ez;
  d.ey = ez.cross((d.xj - d.xi).normalized());
  d.section = sec;
  d.hinges = hinges;
  std::string why;
  std::unique_ptr<FrBeam> b = FrBeam::Make(d, why);
  EXPECT_TRUE(b) << why;
  FrBeam* p = b.get();
  s.elements.push_back(std::move(b));
  return p;
}

// A push of the pattern by the node's ux to the target in even steps.
FrPushoverSetup Push(int pattern, int node, double target, int steps) {
  FrPushoverSetup p;
  p.nPattern = pattern;
  p.nNode = node;
  p.dTarget = target;
  p.nSteps = steps;
  return p;
}

FrHingeDef HingeMy(int end, std::shared_ptr<const FrHingeRule> rule) {
  FrHingeDef h;
  h.nEnd = end;
  h.nComp = 4;
  h.rule = std::move(rule);
  return h;
}

// Fixed at A (0, 0, 0) and D (L, 0, 0), joints B (0, 0, H) and C (L, 0, H),
// in the XZ plane; columns bent about their y (ez = X), the beam about its
// y (ez = Z). The beam is the weaker: the mechanism is the sway with hinges
// at the columns' bases and the beam's ends, P_u = 2 (Mc + Mb) / H. Elastic
// (Kleinlogel's portal, k = (Ib / L) / (Ic / H)): the base moment P H / 2
// (3k + 1) / (6k + 1), the top's P H / 2 3k / (6k + 1); with k = 1/4 and Mb
// = 0.6 Mc the bases yield first, at P1 = 2 Mc / H (6k + 1) / (3k + 1); then,
// pinned, the beam's ends take P H / 2 more each and yield at P_u.
TEST(FrFrames, PortalPushedToItsMechanism) {
  const double H = 3, L = 6, Ic = 2e-4, k = 0.25, Ib = k * Ic * L / H, Mc = 200, Mb = 120;
  FrStructure s;
  const int A = AddNode(s, 1, 0, 0, 0), B = AddNode(s, 2, 0, 0, H), C = AddNode(s, 3, L, 0, H),
            D = AddNode(s, 4, L, 0, 0);
  Hold(s, A, "111111");
  Hold(s, D, "111111");
  Hold(s, B, "010101");
  Hold(s, C, "010101");
  const double EIc = 2e8 * Ic, EIb = 2e8 * Ib;
  auto col = Plastic(Mc, Mc * H / (6 * EIc)), beam = Plastic(Mb, Mb * L / (6 * EIb));
  AddBeam(s, A, B, Section(Ic), FrVec3::UnitX(), {HingeMy(0, col), HingeMy(1, col)});
  AddBeam(s, D, C, Section(Ic), FrVec3::UnitX(), {HingeMy(0, col), HingeMy(1, col)});
  AddBeam(s, B, C, Section(Ib), FrVec3::UnitZ(), {HingeMy(0, beam), HingeMy(1, beam)});
  const int lat = Pattern(s, "X");
  NodalLoad(s, lat, B, 0, 1.0);
  FrAnalysis an(s);
  const FrPushoverSetup p = Push(lat, B, 0.08, 80);
  // The step at which each hinge (element, end) first yields.
  int first[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
  std::vector<double> baseMoment;
  FrResults res;
  std::string err;
  ASSERT_TRUE(an.Pushover(p, res, err, [&](const FrStepInfo& i) {
    std::vector<FrHingeReport> h;
    for (int e = 0; e < 3; ++e) {
      s.elements[e]->Hinges(h);
      for (const FrHingeReport& r : h)
        if (r.nState >= 1 && first[e][r.nEnd] < 0) first[e][r.nEnd] = i.nStep;
      if (e == 0) baseMoment.push_back(std::abs(h[0].dForce));
    }
  })) << err;
  ASSERT_EQ(res.steps.size(), 81u);
  const double P1 = 2 * Mc / H * (6 * k + 1) / (3 * k + 1), Pu = 2 * (Mc + Mb) / H;
  // Elastic: the base moment by hand.
  const int e1 = 2;
  EXPECT_NEAR(baseMoment[e1] / (res.steps[e1].dLambda * H / 2 * (3 * k + 1) / (6 * k + 1)), 1, 2e-3);
  // The order: both bases at P1, then both beam ends at Pu; the columns'
  // tops never.
  ASSERT_GT(first[0][0], 0);
  EXPECT_EQ(first[0][0], first[1][0]);
  EXPECT_LE(res.steps[first[0][0] - 1].dLambda, P1 * 1.002);
  EXPECT_GE(res.steps[first[0][0]].dLambda, P1 * 0.998);
  ASSERT_GT(first[2][0], first[0][0]);
  EXPECT_EQ(first[2][0], first[2][1]);
  EXPECT_EQ(first[0][1], -1);
  EXPECT_EQ(first[1][1], -1);
  EXPECT_LE(res.steps[first[2][0] - 1].dLambda, Pu);
  // The load levels off at the mechanism's.
  for (size_t i = first[2][0] + 1; i < res.steps.size(); ++i) EXPECT_NEAR(res.steps[i].dLambda / Pu, 1, 0.005) << i;
  // The base shear is the load.
  const FrStepResult& last = res.steps.back();
  EXPECT_NEAR(last.reactions[0].global[0] + last.reactions[1].global[0], -last.dLambda, 1e-6 * Pu);
}

// A cantilever column with a FEMA hinge at its base, pushed at its top:
// the base moment is lambda H by statics; it rises to C, drops to the
// residual and stays there; the column is stiff enough that the drop does
// not snap back under displacement control.
TEST(FrFrames, FemaHingeDropsToItsResidual) {
  const double H = 3, I = 2e-4, My = 100, ty = 0.005;
  FrBackbone b;
  b.points = {{ty, My}, {5 * ty, 1.1 * My}, {5 * ty, 0.2 * My}, {9 * ty, 0.2 * My}};
  b.bFailsAfter = true;
  FrStructure s;
  const int base = AddNode(s, 1, 0, 0, 0), top = AddNode(s, 2, 0, 0, H);
  Hold(s, base, "111111");
  Hold(s, top, "010101");
  AddBeam(s, base, top, Section(I), FrVec3::UnitX(), {HingeMy(0, Rule(b))});
  const int lat = Pattern(s, "X");
  NodalLoad(s, lat, top, 0, 1.0);
  FrAnalysis an(s);
  const FrPushoverSetup p = Push(lat, top, 0.1, 100);
  std::vector<FrHingeReport> rep;
  FrResults res;
  std::string err;
  ASSERT_TRUE(an.Pushover(p, res, err, [&](const FrStepInfo&) {
    std::vector<FrHingeReport> h;
    s.elements[0]->Hinges(h);
    rep.push_back(h.at(0));
  })) << err;
  ASSERT_EQ(rep.size(), res.steps.size());
  double peak = 0;
  int state = 0;
  for (size_t i = 0; i < rep.size(); ++i) {
    const double lam = res.steps[i].dLambda;
    EXPECT_NEAR(std::abs(rep[i].dForce), lam * H, 1e-6 * My) << i;
    EXPECT_GE(rep[i].nState, state) << i;
    state = rep[i].nState;
    peak = std::max(peak, lam * H);
  }
  EXPECT_LE(peak, 1.1 * My + 1e-9);
  EXPECT_GT(peak, 1.09 * My);
  EXPECT_EQ(state, 3);   // D-E, the residual
  EXPECT_NEAR(res.steps.back().dLambda * H, 0.2 * My, 1e-6 * My);
}

// Two such cantilevers side by side, their tops tied by a strut (no
// bending to speak of), pushed by one top: the base moments sum to lambda
// H at every step; the first column's hinge (C at 5 ty) drops first, the
// second's (C at 7 ty) later, then the first fails past its E (9 ty), each
// taken where the push reaches it; the load ends at the second's residual.
// With a spring beside the first that finds no state past a move the push
// reaches after the first fails, the push gives way there: its stop names
// the spring and the hinges past E (the first) and C (the second).
TEST(FrFrames, TwoFemaHingesDropInTurn) {
  const double H = 3, I = 2e-4, My = 100, ty = 0.005;
  auto fema = [&](double c) {
    FrBackbone b;
    b.points = {{ty, My}, {c * ty, 1.1 * My}, {c * ty, 0.2 * My}, {(c + 4) * ty, 0.2 * My}};
    b.bFailsAfter = true;
    return b;
  };
  const int baseA = 0, topA = 1;
  // The two cantilevers and their strut (members 500, 501, 502); beside the
  // first, a spring of no stiffness to speak of finding no state past limit.
  auto build = [&](double limit) {
    auto s = std::make_unique<FrStructure>();
    AddNode(*s, 1, 0, 0, 0);
    AddNode(*s, 2, 0, 0, H);
    const int baseB = AddNode(*s, 3, 4, 0, 0), topB = AddNode(*s, 4, 4, 0, H);
    Hold(*s, baseA, "111111");
    Hold(*s, baseB, "111111");
    Hold(*s, topA, "010101");
    Hold(*s, topB, "010101");
    AddBeam(*s, baseA, topA, Section(I), FrVec3::UnitX(), {HingeMy(0, Rule(fema(5)))});
    AddBeam(*s, baseB, topB, Section(I), FrVec3::UnitX(), {HingeMy(0, Rule(fema(7)))});
    AddBeam(*s, topA, topB, Section(1e-12), FrVec3::UnitZ());
    if (limit > 0) s->elements.push_back(std::make_unique<Fussy>(baseA, topA, 1e-9, 1e9, limit));
    NodalLoad(*s, Pattern(*s, "X"), topA, 0, 1.0);
    return s;
  };
  auto sp = build(0);
  FrStructure& s = *sp;
  const int lat = 0;
  FrAnalysis an(s);
  std::vector<std::array<FrHingeReport, 2>> rep;
  FrResults res;
  std::string err;
  ASSERT_TRUE(an.Pushover(Push(lat, topA, 0.15, 150), res, err, [&](const FrStepInfo&) {
    std::array<FrHingeReport, 2> r;
    for (int c = 0; c < 2; ++c) {
      std::vector<FrHingeReport> h;
      s.elements[c]->Hinges(h);
      r[c] = h.at(0);
    }
    rep.push_back(r);
  })) << err;
  ASSERT_EQ(rep.size(), res.steps.size());
  int dropA = -1, dropB = -1, failA = -1;
  for (size_t i = 0; i < rep.size(); ++i) {
    EXPECT_NEAR(std::abs(rep[i][0].dForce) + std::abs(rep[i][1].dForce), res.steps[i].dLambda * H, 1e-4 * My) << i;
    if (dropA < 0 && rep[i][0].nState == 3) dropA = (int)i;
    if (dropB < 0 && rep[i][1].nState == 3) dropB = (int)i;
    if (failA < 0 && rep[i][0].nState == 4) failA = (int)i;
  }
  ASSERT_GT(dropA, 0);
  ASSERT_GT(dropB, dropA);
  ASSERT_GT(failA, dropB);
  // Each drop lowers the load by what the hinge lost (the other column
  // holds its force, rising a little along B-C at most).
  EXPECT_LT(res.steps[dropA].dLambda, res.steps[dropA - 1].dLambda - 0.8 * My / H);
  EXPECT_LT(res.steps[dropB].dLambda, res.steps[dropB - 1].dLambda - 0.8 * My / H);
  EXPECT_NEAR(res.steps[failA].dLambda, res.steps[failA - 1].dLambda - 0.2 * My / H, 1e-4 * My / H);
  EXPECT_NEAR(res.steps.back().dLambda * H, 0.2 * My, 1e-4 * My);
  EXPECT_EQ(rep.back()[1].nState, 3);
  EXPECT_FALSE(res.stop);

  // Halfway from the first's failure to the end.
  const int half = (failA + (int)res.steps.size() - 1) / 2;
  ASSERT_GT(half, failA);
  auto stopped = build(0.5 * (res.steps[half].dControl + res.steps[half + 1].dControl));
  FrAnalysis an2(*stopped);
  FrResults res2;
  ASSERT_FALSE(an2.Pushover(Push(lat, topA, 0.15, 150), res2, err));
  ASSERT_TRUE(res2.stop) << err;
  EXPECT_EQ(res2.stop->nStep, half);
  ASSERT_EQ(res2.steps.size(), (size_t)half + 1);
  EXPECT_EQ(res2.stop->strPlace, "fussy 77");
  EXPECT_EQ(res2.stop->strReason, err);
  ASSERT_EQ(res2.stop->hinges.size(), 2u);
  for (int c = 0; c < 2; ++c) {
    const FrStopHinge& h = res2.stop->hinges[c];
    EXPECT_EQ(h.nMember, 500 + c);
    EXPECT_EQ(h.nEnd, 0);
    EXPECT_EQ(h.nComp, 4);
    EXPECT_EQ(h.bFailed, c == 0);
  }
}

// A hinge whose force passes what its curve allows stops the analysis,
// named: here a rule whose backbone claims half the force it gives.
TEST(FrFrames, HingeBeyondItsCurveIsRefused) {
  class Lying : public Bilinear {
   public:
    using Bilinear::Bilinear;
    std::unique_ptr<FrHingeRule> Clone() const override { return std::make_unique<Lying>(*this); }
    double BackboneForce(double d) const override { return 0.5 * Bilinear::BackboneForce(d); }
  };
  const double H = 3, I = 2e-4;
  FrStructure s;
  const int base = AddNode(s, 1, 0, 0, 0), top = AddNode(s, 2, 0, 0, H);
  Hold(s, base, "111111");
  Hold(s, top, "010101");
  AddBeam(s, base, top, Section(I), FrVec3::UnitX(), {HingeMy(0, std::make_shared<Lying>(2e4, 100.0))});
  const int lat = Pattern(s, "X");
  NodalLoad(s, lat, top, 0, 1.0);
  FrAnalysis an(s);
  const FrPushoverSetup p = Push(lat, top, 0.05, 10);
  FrResults res;
  std::string err;
  EXPECT_FALSE(an.Pushover(p, res, err));
  EXPECT_NE(err.find("member 500, hinge My at end i: force"), std::string::npos) << err;
  EXPECT_NE(err.find("its curve allows"), std::string::npos) << err;
}

// A cantilever column under an axial load P: its lateral stiffness is 3 EI
// / H³ less P / H (the chord's geometric stiffness).
TEST(FrFrames, PDeltaCantilever) {
  const double H = 3, I = 2e-4, EI = 2e8 * I, P = 0.5 * 3 * EI / (H * H);
  FrStructure s;
  const int base = AddNode(s, 1, 0, 0, 0), top = AddNode(s, 2, 0, 0, H);
  Hold(s, base, "111111");
  FrSection sec = Section(I);
  sec.A = 1e-2;
  AddBeam(s, base, top, sec, FrVec3::UnitX());
  const int g = Pattern(s, "D+0.5L");
  NodalLoad(s, g, top, 2, -P);
  const int lat = Pattern(s, "X");
  NodalLoad(s, lat, top, 0, 1.0);
  FrAnalysis an(s);
  FrResults grav, push;
  std::string err;
  ASSERT_TRUE(an.Gravity(g, 2, grav, err)) << err;
  EXPECT_NEAR(grav.Displacement(1, top)[2], -P * H / (2e8 * sec.A), 1e-12);
  const FrPushoverSetup p = Push(lat, top, 0.01, 5);
  ASSERT_TRUE(an.Pushover(p, push, err)) << err;
  const double kWant = 3 * EI / (H * H * H) - P / H;
  for (size_t i = 1; i < push.steps.size(); ++i)
    EXPECT_NEAR(push.steps[i].dLambda / push.steps[i].dControl / kWant, 1, 1e-9) << i;
  EXPECT_NEAR(push.steps.back().reactions[0].global[2], P, 1e-6 * P);
}

// The same column carrying a mass at its top, under a harmonic ground
// motion: an oscillator of stiffness 3 EI / H³ - P / H (its top's rotation
// and axial motion massless).
TEST(FrFrames, PDeltaColumnUnderGroundMotion) {
  const double H = 3, I = 2e-4, EI = 2e8 * I, P = 0.5 * 3 * EI / (H * H), m = 20;
  FrStructure s;
  const int base = AddNode(s, 1, 0, 0, 0), top = AddNode(s, 2, 0, 0, H);
  Hold(s, base, "111111");
  Hold(s, top, "010101");
  FrSection sec = Section(I);
  sec.A = 1e-2;
  AddBeam(s, base, top, sec, FrVec3::UnitX());
  SetMass(s, top, 0, m);
  const int g = Pattern(s, "D+0.5L");
  NodalLoad(s, g, top, 2, -P);
  FrAnalysis an(s);
  FrResults grav, res;
  std::string err;
  ASSERT_TRUE(an.Gravity(g, 2, grav, err)) << err;
  const double k = 3 * EI / (H * H * H) - P / H, w = std::sqrt(k / m), A = 1.5, W = 0.7 * w;
  FrHistorySetup h;
  h.record = Harmonic(A, 2 * kPi / W, 4 * 2 * kPi / w, 2 * kPi / w / 200);
  h.dZeta = 0;
  ASSERT_TRUE(an.History(h, res, err)) << err;
  // u = -A / (w² - W²) (sin W t - (W / w) sin w t).
  double worst = 0, peak = 0;
  for (size_t i = 0; i < res.steps.size(); ++i) {
    const double t = res.steps[i].dTime;
    const double want = -A / (w * w - W * W) * (std::sin(W * t) - W / w * std::sin(w * t));
    worst = std::max(worst, std::abs(res.Displacement((int)i, top)[0] - want));
    peak = std::max(peak, std::abs(want));
  }
  EXPECT_LT(worst, 0.005 * peak);
}

}  // namespace

// A beam that can no longer carry its floor: gravity P at mid-span of a
// portal's beam, FEMA hinges at its ends and at mid-span, the portal pushed.
// Pushed at both joints alike (the beam carries no axial force), the end
// hinge at C passes its drop, the beam's mechanism then holds less than P,
// and every beam hinge fails: the state found hangs the beam's middle a metre
// down on P-Delta's linear term alone, which the analysis refuses, keeping
// the steps before. Pushed at B alone, the beam is an arch in compression
// whose hinges have yielded: it snaps through, Newton finds no state, and
// the refusal names the mid-span node its last step moves most. Either way
// the push ends at its last converged step, its stop naming the place, the
// message and the beam hinges past C (state C-D or D-E) or E there.
TEST(FrFrames, BeamThatCannotCarryItsFloorStopsThePush) {
  const double H = 3, L = 6, My = 100, ty = 0.005, P = 110;
  FrBackbone b;
  b.points = {{ty, My}, {6 * ty, My}, {6 * ty, 0.2 * My}, {8 * ty, 0.2 * My}};
  b.bFailsAfter = true;
  const auto fema = Rule(b);
  for (bool bothJoints : {true, false}) {
    SCOPED_TRACE(bothJoints ? "pushed at both joints" : "pushed at B");
    FrStructure s;
    const int A = AddNode(s, 1, 0, 0, 0), B = AddNode(s, 2, 0, 0, H), M = AddNode(s, 3, L / 2, 0, H);
    const int C = AddNode(s, 4, L, 0, H), D = AddNode(s, 5, L, 0, 0);
    Hold(s, A, "111111");
    Hold(s, D, "111111");
    for (int n : {B, M, C}) Hold(s, n, "010101");
    AddBeam(s, A, B, Section(2e-3), FrVec3::UnitX());
    AddBeam(s, D, C, Section(2e-3), FrVec3::UnitX());
    AddBeam(s, B, M, Section(2e-4), FrVec3::UnitZ(), {HingeMy(0, fema), HingeMy(1, fema)});
    AddBeam(s, M, C, Section(2e-4), FrVec3::UnitZ(), {HingeMy(0, fema), HingeMy(1, fema)});
    const int g = Pattern(s, "D+0.5L");
    NodalLoad(s, g, M, 2, -P);
    const int lat = Pattern(s, "X");
    NodalLoad(s, lat, B, 0, bothJoints ? 0.5 : 1.0);
    if (bothJoints) NodalLoad(s, lat, C, 0, 0.5);
    FrAnalysis an(s);
    FrResults gr, res;
    std::string err;
    std::vector<int> atC;   // the state of the beam's hinge at C
    std::vector<FrStopHinge> past;   // the beam hinges past C or E, by their states
    ASSERT_TRUE(an.Gravity(g, 4, gr, err)) << err;
    ASSERT_FALSE(an.Pushover(Push(lat, B, 0.3, 100), res, err, [&](const FrStepInfo&) {
      std::vector<FrHingeReport> h;
      s.elements[3]->Hinges(h);
      atC.push_back(h.at(1).nState);
      past.clear();
      for (const auto& el : s.elements) {
        el->Hinges(h);
        for (const FrHingeReport& r : h)
          if (r.nState >= 2) past.push_back({el->ModelKey(), r.nEnd, r.nComp, r.nState == 4});
      }
    }));
    ASSERT_TRUE(res.stop);
    EXPECT_EQ(res.stop->nStep, (int)res.steps.size() - 1);
    EXPECT_EQ(res.stop->strReason, err);
    ASSERT_EQ(res.stop->hinges.size(), past.size());
    for (size_t i = 0; i < past.size(); ++i) {
      EXPECT_EQ(res.stop->hinges[i].nMember, past[i].nMember) << i;
      EXPECT_EQ(res.stop->hinges[i].nEnd, past[i].nEnd) << i;
      EXPECT_EQ(res.stop->hinges[i].nComp, past[i].nComp) << i;
      EXPECT_EQ(res.stop->hinges[i].bFailed, past[i].bFailed) << i;
    }
    if (bothJoints) {
      EXPECT_EQ(err, "pushover: step 9: member 502 turns by 1.1 rad across its span, past the 0.1 rad of the small "
                     "rotations its P-Delta holds for: a part of the structure has become a mechanism under the "
                     "loads it holds");
      ASSERT_EQ(res.steps.size(), 9u);
      EXPECT_EQ(atC.back(), 1);   // yielded, short of its drop
      EXPECT_EQ(res.stop->strPlace, "member 502");
    } else {
      EXPECT_NE(err.find("no convergence in 30 iterations"), std::string::npos) << err;
      EXPECT_NE(err.find("; the last Newton step moves node 3 uz by "), std::string::npos) << err;
      EXPECT_LT(res.steps.back().dControl, 0.03);
      EXPECT_EQ(res.stop->strPlace, "node 3 uz");
    }
    EXPECT_EQ(atC.size(), res.steps.size());
  }
}
