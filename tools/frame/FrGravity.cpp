// The frame engine's nonlinear gravity (FrAnalysis.h), on the shared system
// and Newton iteration (FrAnalysis.cpp).
//
// Nonlinear analyses switch every element's P-Delta on (SetPDelta(true)).
// Gravity: the pattern (nodal loads and the elements' own loads, through
// SetLoadFactor) by Newton under load control in even steps from 0 to 1,
// with the line search: R = p - f_int, the step du = K^-1 r.
#include "FrAnalysisImpl.h"

#include <algorithm>
#include <cmath>

using Eigen::VectorXd;

// Newton from the committed u to equilibrium with p (elements already in
// their step), u the trial state.
struct FrAnalysis::Impl::StaticProblem : NewtonProblem {
  Impl& an;
  const VectorXd& p;
  VectorXd base;
  StaticProblem(Impl& analysis, const VectorXd& load) : an(analysis), p(load) {}

  bool Trial(bool wantK) override { return an.Evaluate(an.u, wantK); }
  bool Converged(int) override {
    an.r = p - an.fInt;
    const double F = std::max({an.InfNorm(p), an.InfNorm(an.fInt), 1e-300});
    return an.InfNorm(an.r) <= an.opt.dTolResidual * F;
  }
  const VectorXd* LastStep() override { return &an.du; }
  bool Solve(double& g0) override {
    an.du = an.ldlt.solve(an.r);
    g0 = an.du.dot(an.r);
    an.u += an.du;
    return true;
  }
  bool Searched() const override { return true; }
  void Mark() override { base = an.u - an.du; }
  void MoveTo(double sh) override { an.u = base + sh * an.du; }
  double Slope(double) override { return an.du.dot(p - an.fInt); }
};

bool FrAnalysis::Impl::Gravity(int pattern, int nSteps, FrResults& out, std::string& err, const FrStepCallback& cb) {
  out = FrResults();
  out.kind = FrAnalysisKind::kGravity;
  if (!Prepare(err)) return false;
  if (pattern < 0 || pattern >= (int)s.patterns.size()) {
    err = "gravity: load pattern index " + std::to_string(pattern) + " out of range";
    return false;
  }
  out.strName = s.patterns[pattern].strName;
  if (nStage != 0) {
    err = "gravity: the elements hold a nonlinear analysis' state; build the structure again";
    return false;
  }
  if (nSteps < 1) {
    err = "gravity: at least one step";
    return false;
  }
  SetPDelta(true);
  if (!CheckHeld(err, "gravity")) return false;
  VectorXd pFull;
  SetPattern(pattern, 0.0, pFull, pG);
  pGFull = pFull;
  u.setZero(n);
  nStage = 2;   // until it ends: a gravity that fails leaves the elements loaded part way
  double lam = 0;
  for (int k = 1; k <= nSteps; ++k) {
    const double l0 = lam, l1 = double(k) / nSteps;
    int cuts = 0, iters = 0;
    auto attempt = [&](double a, double b, int& it) {
      (void)a;
      const double lt = l0 + (l1 - l0) * b;
      BeginStep();
      SetLoadFactor(lt);
      const VectorXd p = lt * pG;
      StaticProblem problem(*this, p);
      work = u;   // the committed state
      if (!Newton(problem, it)) {
        u = work;
        Revert();
        SetLoadFactor(lam);
        return false;
      }
      Commit();
      lam = lt;
      return true;
    };
    const bool ok = Substeps(attempt, cuts, iters);
    if (!ok) {
      err = "gravity: step " + std::to_string(k) + " (factor " + Num(l1) + ") does not converge when halved " +
            std::to_string(opt.nMaxHalvings) + " times (at factor " + Num(lam) + "): " + strFail;
      Stop(out, err);
      return false;
    }
    lam = l1;
    if (cuts) out.notes.push_back(CutNote("gravity", k, "factor " + Num(l1), cuts));
    // Evaluate's item forces are at the committed state (the last converged iteration).
    FrStepResult st;
    st.dLambda = lam;
    st.nIterations = iters;
    st.nCuts = cuts;
    VectorXd pNow = lam * pFull;
    if (!Keep(st, pNow, nullptr, "gravity: step " + std::to_string(k), out, cb, err)) return false;
  }
  nStage = 1;
  return true;
}
