// The frame engine's nonlinear history (FrAnalysis.h), on the shared system
// and Newton iteration (FrAnalysis.cpp).
//
// History: from the gravity state (loads held), the ground's acceleration
// a_g(t) (record times scale) along X or Y; relative displacements, M u'' +
// C u' + f_int(u) = p_g - M_T iota a_g, M_T iota = T' M_full iota_full (the
// ground's rigid translation). Newmark's average acceleration (gamma 1/2,
// beta 1/4), each step solved for u_{n+1} by Newton on K_t + (2/h) C +
// (4/h²) M; a halved step interpolates the record linearly. Rayleigh
// damping C = a0 M + a1 K0 on the initial stiffness, zeta at two periods:
// a0 = 2 zeta w1 w2 / (w1 + w2), a1 = 2 zeta / (w1 + w2). (Damping
// proportional to the tangent would, on a yielding hinge, turn forces into
// damping no structure has; on K0 it stays what the elastic structure had,
// and the hinges' own energy is theirs.) At the start u' = 0 and u'' =
// -iota a_g(t0) (the structure at rest, its massive points not yet
// accelerated). Energies by the trapezoidal rule on each (sub-)step:
// input -du' M_T iota avg(a_g), damping du' C avg(u'), internal du'
// avg(f_int) less du' p_g; kinetic u' M u' / 2 at the end (u' the
// velocities). Newmark's
// average acceleration makes the balance exact up to the residual; its
// error against the largest term is checked against dEnergyTol (1 %).
// The hinges' share is the change of sum HingeEnergy(); the strain energy
// the rest of the internal work.
#include "FrAnalysisImpl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Eigen::VectorXd;

// Newmark's step to tTo, solved for its end's displacements ut from the
// committed state (u, v, acc), h = tTo - t: the trial's velocities and
// accelerations vt = (2/h) du - v, at = (4/h²) du - (4/h) v - acc, du = ut - u.
struct FrAnalysis::Impl::HistoryProblem : NewtonProblem {
  Impl& an;
  const SpMat& C;
  const VectorXd& v;      // committed velocities
  const VectorXd& acc;    // committed accelerations
  const VectorXd& pStat;  // the loads at tTo: gravity's and the ground's
  double c1 = 0, c2 = 0, c3 = 0;
  VectorXd ut, vt, at, Ma, Cv;
  HistoryProblem(Impl& analysis, const SpMat& damping, const VectorXd& vel, const VectorXd& accel,
                 const VectorXd& loads)
      : an(analysis), C(damping), v(vel), acc(accel), pStat(loads) {}

  void Start(double h) {
    c1 = 2 / h;
    c2 = 4 / (h * h);
    c3 = 4 / h;
    ut = an.u;
  }
  bool Trial(bool wantK) override {
    an.du = ut - an.u;
    vt = c1 * an.du - v;
    at = c2 * an.du - c3 * v - acc;
    return an.Evaluate(ut, wantK);
  }
  bool Converged(int) override {
    Ma.noalias() = an.M.selfadjointView<Eigen::Upper>() * at;
    Cv.noalias() = C.selfadjointView<Eigen::Upper>() * vt;
    an.r = pStat - an.fInt - Ma - Cv;
    const double F = std::max({an.InfNorm(pStat), an.InfNorm(an.fInt), an.InfNorm(Ma), an.InfNorm(Cv), 1e-300});
    return an.InfNorm(an.r) <= an.opt.dTolResidual * F;
  }
  const VectorXd* LastStep() override { return &an.du; }
  // K_t + (2/h) C + (4/h²) M.
  void Tangent() override {
    double* kv = an.K.valuePtr();
    const double* cv = C.valuePtr();
    const double* mv = an.M.valuePtr();
    for (Eigen::Index q = 0; q < an.K.nonZeros(); ++q) kv[q] += c1 * cv[q] + c2 * mv[q];
  }
  bool Solve(double&) override {
    an.du = an.ldlt.solve(an.r);
    ut += an.du;
    return true;
  }
  const char* MatrixName() const override { return "the effective stiffness"; }
};

bool FrAnalysis::Impl::History(const FrHistorySetup& sp, FrResults& out, std::string& err, const FrStepCallback& cb) {
  out = FrResults();
  out.kind = FrAnalysisKind::kHistory;
  out.strName = "history";
  out.nDirection = sp.nDirection;
  if (!Prepare(err)) return false;
  if (nStage > 1) {
    err = "history: the elements hold another analysis' state; build the structure again";
    return false;
  }
  const auto& T = sp.record.t;
  const auto& A = sp.record.a;
  if (T.size() != A.size() || T.size() < 2) {
    err = "ground record: " + std::to_string(T.size()) + " times and " + std::to_string(A.size()) +
          " accelerations (at least two samples, as many of each)";
    return false;
  }
  for (size_t k = 0; k < T.size(); ++k) {
    if (!std::isfinite(T[k]) || !std::isfinite(A[k])) {
      err = "ground record: sample " + std::to_string(k) + " is not finite";
      return false;
    }
    if (k > 0 && !(T[k] > T[k - 1])) {
      err = "ground record: sample " + std::to_string(k) + " (t = " + Num(T[k]) + " s) does not follow t = " +
            Num(T[k - 1]) + " s";
      return false;
    }
  }
  if (sp.nDirection != 0 && sp.nDirection != 1) {
    err = "history: the direction is X (0) or Y (1)";
    return false;
  }
  if (!std::isfinite(sp.dScale) || !(sp.dZeta >= 0) || !std::isfinite(sp.dZeta) || !(sp.dT1 > 0) || !(sp.dT2 > 0) ||
      !std::isfinite(sp.dT1) || !std::isfinite(sp.dT2)) {
    err = "history: a finite scale, a damping ratio >= 0 and two periods > 0";
    return false;
  }
  if (M.nonZeros() == 0 || M.coeffs().cwiseAbs().maxCoeff() == 0) {
    err = "history: the structure carries no mass where it can move";
    return false;
  }
  SetPDelta(true);
  if (nStage == 0) StartAtRest();
  if (!CheckHeld(err, "history")) return false;
  const double w1 = 2 * std::numbers::pi / sp.dT1, w2 = 2 * std::numbers::pi / sp.dT2;
  const double a0 = sp.dZeta * 2 * w1 * w2 / (w1 + w2), a1 = sp.dZeta * 2 / (w1 + w2);
  SpMat C = pat.Matrix();
  C.coeffs() = a0 * M.coeffs() + a1 * K0.coeffs();
  // M_T iota and the free coordinates' rigid translation.
  const int nn = (int)s.nodes.size();
  VectorXd io = VectorXd::Zero(6 * nn), L(n), iota(n);
  for (int nd = 0; nd < nn; ++nd) io(6 * nd + sp.nDirection) = massFull(6 * nd + sp.nDirection);
  dm.Reduce(io, L);
  dm.RigidTranslation(sp.nDirection, iota);
  for (Item& it : items)
    if (it.kind == ItemKind::kElement) s.elements[it.nIndex]->InitialStiffness(it.K0);
  auto ground = [&](double tt) {
    // Linear between samples.
    const auto hi = std::upper_bound(T.begin(), T.end(), tt);
    if (hi == T.begin()) return sp.dScale * A.front();
    if (hi == T.end()) return sp.dScale * A.back();
    const size_t j = hi - T.begin();
    const double f = (tt - T[j - 1]) / (T[j] - T[j - 1]);
    return sp.dScale * (A[j - 1] + f * (A[j] - A[j - 1]));
  };
  VectorXd v = VectorXd::Zero(n), acc = -ground(T[0]) * iota;
  VectorXd Ma(n), CvPrev(n), fPrev(n), pStat(n);
  HistoryProblem problem(*this, C, v, acc, pStat);
  // The starting state, as the last analysis left it (see the pushover's).
  if (!Evaluate(u, false)) {
    Revert();
    err = "history: " + strFail + " at the starting state";
    return false;
  }
  Commit();
  fPrev = fInt;
  CvPrev.setZero();
  double hinge0 = 0;
  for (auto& e : s.elements) hinge0 += e->HingeEnergy();
  double eIn = 0, eDamp = 0, wInt = 0, wG = 0;
  double tNow = T[0], agNow = ground(T[0]);
  Dynamic dyn;
  dyn.dir = sp.nDirection;
  dyn.a0 = a0;
  dyn.a1 = a1;
  auto record = [&](int k, int iters, int cuts) {
    FrStepResult st;
    st.dTime = tNow;
    st.dGround = agNow;
    st.nIterations = iters;
    st.nCuts = cuts;
    dyn.v = &v;
    dyn.a = &acc;
    dyn.ag = agNow;
    return Keep(st, pGFull, &dyn, "history: step " + std::to_string(k) + " (t = " + Num(tNow) + " s)", out, cb, err);
  };
  if (!record(0, 0, 0)) return false;
  nStage = 2;
  for (size_t k = 1; k < T.size(); ++k) {
    const double t0 = T[k - 1], t1 = T[k];
    int cuts = 0, iters = 0;
    auto attempt = [&](double, double fb, int& itOut) {
      const double tTo = (fb >= 1.0) ? t1 : t0 + (t1 - t0) * fb;
      const double agTo = (fb >= 1.0) ? sp.dScale * A[k] : ground(tTo);
      BeginStep();
      pStat = pG - agTo * L;
      problem.Start(tTo - tNow);
      if (!Newton(problem, itOut)) {
        Revert();
        return false;
      }
      // Energies over the sub-step (trapezoidal), then the state.
      eIn += -du.dot(L) * 0.5 * (agNow + agTo);
      eDamp += du.dot(0.5 * (CvPrev + problem.Cv));
      wInt += du.dot(0.5 * (fPrev + fInt));
      wG += du.dot(pG);
      u = problem.ut;
      v = problem.vt;
      acc = problem.at;
      fPrev = fInt;
      CvPrev = problem.Cv;
      tNow = tTo;
      agNow = agTo;
      Commit();
      return true;
    };
    if (!Substeps(attempt, cuts, iters)) {
      err = "history: step " + std::to_string(k) + " (t = " + Num(t1) + " s) does not converge when halved " +
            std::to_string(opt.nMaxHalvings) + " times (at t = " + Num(tNow) + " s): " + strFail;
      Stop(out, err);
      return false;
    }
    if (cuts) out.notes.push_back(CutNote("history", (int)k, "t = " + Num(t1) + " s", cuts));
    // The item forces are at the committed state: Evaluate's last call converged.
    if (!record((int)k, iters, cuts)) return false;
  }
  // The energy balance.
  FrEnergy& E = out.energy;
  E.bValid = true;
  E.dInput = eIn;
  Ma.noalias() = M.selfadjointView<Eigen::Upper>() * v;
  E.dKinetic = 0.5 * v.dot(Ma);
  E.dDamping = eDamp;
  E.dInternal = wInt - wG;
  double hinge = 0;
  for (auto& e : s.elements) hinge += e->HingeEnergy();
  E.dHinge = hinge - hinge0;
  E.dStrain = E.dInternal - E.dHinge;
  E.dBalance = E.dInput - (E.dKinetic + E.dDamping + E.dInternal);
  const double big = std::max({std::abs(E.dInput), E.dKinetic + std::abs(E.dDamping) + std::abs(E.dInternal)});
  if (!(std::abs(E.dBalance) <= opt.dEnergyTol * big)) {
    err = "history: the energy balance is off by " + Num(E.dBalance) + " kN·m (" +
          Num(100 * std::abs(E.dBalance) / big) + " % of the input " + Num(E.dInput) + ")";
    return false;
  }
  return true;
}
