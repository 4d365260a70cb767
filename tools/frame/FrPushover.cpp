// The frame engine's pushover (FrAnalysis.h), on the shared system and
// Newton iteration (FrAnalysis.cpp).
//
// Pushover: from the gravity state (or the undeformed one), p = p_g +
// lambda p_ref, p_ref the lateral pattern's nodal forces (a pattern with
// element loads is refused), lambda free (it
// falls past a peak); displacement control of one degree of freedom c =
// t' u (a control node's ux or uy; a slave's is a row of T) in even steps
// to the target. Each iteration solves K du_I = p_ref and K du_II = r +
// alpha t delta with K replaced by K + alpha t t', and takes d_lambda =
// (delta - t' du_II) / (t' du_I), du = du_II + d_lambda du_I, so that t' u
// moves by delta (the step's increment at the first iteration, what is left
// of it after). The added term is the bordering row t' du = delta folded
// into the matrix: at the answer alpha t (t' du - delta) vanishes, so du
// and d_lambda are exactly those of K du = r + d_lambda p_ref with the
// constraint (Batoz and Dhatt's), and the matrix stays regular at a
// mechanism whose sway the control degree follows (a perfectly plastic
// frame's tangent is singular there). alpha is twice the largest diagonal
// of K and of K0. A step ends converged with t' u on its target (checked).
// Drops of strength are events (FrHingeRule::DropShare): the push's hinges
// hold their force past a drop until a converged state has reached it; a
// (sub-)step whose answer takes a hinge past one is solved again to the
// control where the first such hinge reaches it (its share of the hinge's
// move, repeated while the landing misses), committed there, and the rest
// of the step starts by taking the drop (BeginStep), so that Newton never
// meets the drop's falling slope, whose snap back under displacement
// control has no answer nearby. Those states between steps are not
// recorded.
#include "FrAnalysisImpl.h"

#include <algorithm>
#include <cmath>

using Eigen::VectorXd;

namespace {

constexpr int kEventTries = 8;     // landings tried on a drop of strength
constexpr int kMaxSegments = 200;  // drops taken in one part of a step

}  // namespace

// Newton from the committed state to the control cTo: ut, lt the trial
// state (the elements hold it where it converged).
struct FrAnalysis::Impl::PushProblem : NewtonProblem {
  Impl& an;
  const VectorXd& t;                 // the control row
  const VectorXd& pRef;              // the lateral pattern
  const std::vector<int>& tSlots;    // the slots of t t' in K
  const std::vector<double>& tVals;
  const std::string& ctlName;
  double alpha0 = 0, ctol = 0;
  double cTo = 0;
  VectorXd ut, stepU, pNow, a, b, baseU;
  double lt = 0, dl = 0, delta = 0, alpha = 0, alphaLast = 0, pen = 0, baseL = 0;
  PushProblem(Impl& analysis, const VectorXd& row, const VectorXd& ref, const std::vector<int>& slots,
              const std::vector<double>& vals, const std::string& name)
      : an(analysis), t(row), pRef(ref), tSlots(slots), tVals(vals), ctlName(name) {}

  void Start(double to, double lambda) {
    cTo = to;
    ut = an.u;
    lt = lambda;
    dl = 0;
  }
  bool Trial(bool wantK) override { return an.Evaluate(ut, wantK); }
  bool Converged(int it) override {
    pNow = an.pG + lt * pRef;
    an.r = pNow - an.fInt;
    delta = cTo - t.dot(ut);
    const double F = std::max({an.InfNorm(pNow), an.InfNorm(an.fInt), 1e-300});
    return it > 0 && an.InfNorm(an.r) <= an.opt.dTolResidual * F && std::abs(delta) <= ctol;
  }
  const VectorXd* LastStep() override { return &stepU; }
  // K + alpha t t', alpha twice the largest diagonal of K and K0.
  void Tangent() override {
    alpha = alpha0;
    for (int sl : an.pat.DiagonalSlots()) alpha = std::max(alpha, std::abs(an.K.valuePtr()[sl]));
    alpha *= 2;
    for (size_t q = 0; q < tSlots.size(); ++q) an.K.valuePtr()[tSlots[q]] += alpha * tVals[q];
  }
  bool Solve(double& g0) override {
    an.work = an.r + (alpha * delta) * t;
    a = an.ldlt.solve(an.work);
    b = an.ldlt.solve(pRef);
    const double tb = t.dot(b);
    if (!(std::abs(tb) > 0) || !std::isfinite(tb)) {
      an.Fail("the lateral pattern no longer moves " + ctlName, ctlName);
      return false;
    }
    dl = (delta - t.dot(a)) / tb;
    stepU = a + dl * b;
    g0 = stepU.dot(an.r) + alpha * delta * delta;
    alphaLast = alpha;
    ut += stepU;
    lt += dl;
    return true;
  }
  // R(s) = r(s) + alpha t (delta0 - t' ds) with t' du = delta0, so
  // g(s) = du . r(s) + alpha delta0^2 (1 - s).
  bool Searched() const override { return true; }
  void Mark() override {
    const double d0 = t.dot(stepU);
    pen = alphaLast * d0 * d0;
    baseU = ut - stepU;
    baseL = lt - dl;
  }
  void MoveTo(double sh) override {
    ut = baseU + sh * stepU;
    lt = baseL + sh * dl;
  }
  double Slope(double sh) override { return stepU.dot(an.pG + lt * pRef - an.fInt) + pen * (1.0 - sh); }
};

bool FrAnalysis::Impl::Pushover(const FrPushoverSetup& sp, FrResults& out, std::string& err, const FrStepCallback& cb) {
  out = FrResults();
  out.kind = FrAnalysisKind::kPushover;
  if (!Prepare(err)) return false;
  if (sp.nPattern < 0 || sp.nPattern >= (int)s.patterns.size()) {
    err = "pushover: load pattern index " + std::to_string(sp.nPattern) + " out of range";
    return false;
  }
  const FrLoadPattern& lp = s.patterns[sp.nPattern];
  out.strName = lp.strName;
  if (nStage > 1) {
    err = "pushover: the elements hold another analysis' state; build the structure again";
    return false;
  }
  if (!lp.span.empty()) {
    err = "pushover: lateral pattern '" + lp.strName + "' carries element loads; a push takes nodal forces only";
    return false;
  }
  if (sp.nNode < 0 || sp.nNode >= (int)s.nodes.size()) {
    err = "pushover: control node index " + std::to_string(sp.nNode) + " out of range";
    return false;
  }
  if (sp.nComp != 0 && sp.nComp != 1) {
    err = "pushover: the control component is ux (0) or uy (1)";
    return false;
  }
  if (sp.nSteps < 1 || !std::isfinite(sp.dTarget)) {
    err = "pushover: at least one step to a finite target";
    return false;
  }
  const std::string ctlName = "node " + std::to_string(s.nodes[sp.nNode].nId) + (sp.nComp == 0 ? " ux" : " uy");
  std::vector<std::pair<int, double>> row;
  dm.Row(sp.nNode, sp.nComp, row);
  if (row.empty()) {
    err = "pushover: the control degree of freedom " + ctlName + " cannot move (held, or nothing connects it)";
    return false;
  }
  if (row.size() > 1) {
    std::vector<int> g;
    for (const auto& [k, c] : row) g.push_back(k);
    std::sort(g.begin(), g.end());
    if (g != extraGroup) {
      extraGroup = g;
      BuildPattern();
    }
  }
  VectorXd t = VectorXd::Zero(n);
  for (const auto& [k, c] : row) t(k) = c;
  SetPDelta(true);
  if (nStage == 0) StartAtRest();   // no gravity: nothing but the push
  // Is the control moved by the pattern at all (on the initial stiffness)?
  VectorXd pRefFull, pRef;
  NodalLoads(sp.nPattern, pRefFull, pRef);
  if (InfNorm(pRef) == 0) {
    err = "pushover: lateral pattern '" + lp.strName + "' has no force where the structure can move";
    return false;
  }
  if (!CheckHeld(err, "pushover")) return false;
  {
    const VectorXd b0 = ldlt.solve(pRef);
    if (!(std::abs(t.dot(b0)) > 1e-12 * InfNorm(b0) * t.cwiseAbs().maxCoeff())) {
      err = "pushover: lateral pattern '" + lp.strName + "' does not move the control degree of freedom " + ctlName;
      return false;
    }
  }
  // The slots of t t' (alpha added in place).
  std::vector<int> tSlots;
  std::vector<double> tVals;
  for (size_t a = 0; a < row.size(); ++a)
    for (size_t b = 0; b < row.size(); ++b) {
      const int i = row[a].first, j = row[b].first;
      if (i > j) continue;
      tSlots.push_back(pat.Slot(i, j));
      tVals.push_back(row[a].second * row[b].second);
    }
  const double c0 = t.dot(u);
  const double step = (sp.dTarget - c0) / sp.nSteps;
  if (!(std::abs(step) > 0)) {
    err = "pushover: the target " + Num(sp.dTarget) + " m is where " + ctlName + " stands already";
    return false;
  }
  double lam = 0;
  auto record = [&](int k, int iters, int cuts) {
    FrStepResult st;
    st.dLambda = lam;
    st.dControl = t.dot(u);
    st.nIterations = iters;
    st.nCuts = cuts;
    const VectorXd pf = pGFull + lam * pRefFull;
    return Keep(st, pf, nullptr, "pushover: step " + std::to_string(k), out, cb, err);
  };
  // Step 0: the starting state, its forces evaluated as the last analysis
  // left them (no BeginStep: a PMM hinge's strength at the new axial force
  // would move it off the equilibrium no iteration here restores; the first
  // step begins with it).
  if (!Evaluate(u, false)) {
    Revert();
    err = "pushover: " + strFail + " at the starting state";
    return false;
  }
  Commit();
  nStage = 2;
  if (!record(0, 0, 0)) return false;
  for (auto& e : s.elements) e->SetDropEvents(true);
  const double ctol = 1e-9 * std::abs(step);
  // alpha's scale: the initial stiffness' largest diagonal (a mechanism's
  // tangent may have none along the control).
  double alpha0 = 0;
  for (int sl : pat.DiagonalSlots()) alpha0 = std::max(alpha0, std::abs(K0.valuePtr()[sl]));
  PushProblem problem(*this, t, pRef, tSlots, tVals, ctlName);
  problem.alpha0 = alpha0;
  problem.ctol = ctol;
  for (int k = 1; k <= sp.nSteps; ++k) {
    const double cStart = t.dot(u), cEnd = c0 + k * step;
    int cuts = 0, iters = 0;
    // A part of the step, to cTo, in segments: a segment whose trial takes
    // a hinge past a drop of strength it has not taken is solved again to
    // the control where the first such hinge reaches it (by the share of
    // its move, repeated while the landing misses), and committed there;
    // the next segment starts by taking the drop (BeginStep). Where even a
    // segment shrunk kEventTries times passes one (the drop of another
    // hinge sends it on), it is committed as it is: that drop is taken at
    // the same control. Parts a committed segment has already passed are
    // done.
    auto attempt = [&](double, double fb, int& itOut) {
      const double cTo = cStart + (cEnd - cStart) * fb;
      const double dir = cEnd > cStart ? 1.0 : -1.0;
      itOut = 0;
      for (int seg = 0; seg < kMaxSegments; ++seg) {
        const double cFrom = t.dot(u);
        if (dir * (cTo - cFrom) <= ctol) return true;
        BeginStep();
        double target = cTo;
        bool bTaken = false;
        for (int tr = 0;; ++tr) {
          int it = 0;
          problem.Start(target, lam);
          const bool ok = Newton(problem, it);
          itOut += it;
          if (!ok) {
            Revert();
            return false;
          }
          const double share = DropShare();
          if (!(share < 1.0)) break;
          if (tr == kEventTries) {
            bTaken = true;
            break;
          }
          target = cFrom + share * (target - cFrom);
        }
        u = problem.ut;
        lam = problem.lt;
        Commit();
        if (!bTaken && target == cTo) return true;
      }
      Fail("more than " + std::to_string(kMaxSegments) + " drops of strength in one part of a step", "");
      return false;
    };
    if (!Substeps(attempt, cuts, iters)) {
      err = "pushover: step " + std::to_string(k) + " (control " + Num(cEnd) + " m) does not converge when halved " +
            std::to_string(opt.nMaxHalvings) + " times (at control " + Num(t.dot(u)) + " m, factor " + Num(lam) +
            "): " + strFail;
      Stop(out, err);
      return false;
    }
    if (!(std::abs(t.dot(u) - cEnd) <= 1e-6 * std::abs(step))) {
      err = "pushover: step " + std::to_string(k) + " misses its control displacement (" + Num(t.dot(u)) +
            " m against " + Num(cEnd) + " m)";
      return false;
    }
    if (cuts) out.notes.push_back(CutNote("pushover", k, "control " + Num(cEnd) + " m", cuts));
    if (!record(k, iters, cuts)) return false;
  }
  return true;
}
