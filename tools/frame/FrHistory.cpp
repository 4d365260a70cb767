// The frame engine's nonlinear history (FrAnalysis.h), on the shared system
// and Newton iteration (FrAnalysis.cpp).
//
// History: from the gravity state (loads held), the ground's acceleration
// a_g(t) (record times scale) along X or Y; relative displacements, M u'' +
// f_d(u') + f_int(u) = p_g - M_T iota a_g, M_T iota = T' M_full iota_full
// (the ground's rigid translation). Newmark's average acceleration (gamma
// 1/2, beta 1/4), each step solved for u_{n+1} by Newton; a halved step
// interpolates the record linearly. At the start u' = 0 and u'' = -iota
// a_g(t0) (the structure at rest, its massive points not yet accelerated).
//
// Damping: Rayleigh's, zeta at two periods, a0 = 2 zeta w1 w2 / (w1 + w2),
// a1 = 2 zeta / (w1 + w2), its stiffness part on the masses' motion alone:
// f_d = a0 M u' + a1 K0 w, w the velocities of the massive degrees of
// freedom with the massless ones following as the elastic structure would
// (w_s = -K0_ss^-1 K0_sm u'_m), so that the stiffness part is a1 times K0
// condensed onto the massive degrees of freedom and no damping force acts at
// a massless one. Why: on the whole of K0, a hinge turning plastically
// between massless rotations meets damping moments from the members'
// elastic stiffness that resist it (a cantilever column whose foot yields
// under the sample's record took 8.9 % more damping energy, and swayed
// 4.2 % less, than the same oscillator with the damping as a dashpot on
// its sway); proportional to the tangent, a yielding structure would lose
// its stiffness part's damping altogether. Condensed, the damping is the
// elastic structure's as dashpots between its masses, whatever the hinges
// do. Newton's matrix is exact, J = K_t + (4/h²) M + (2/h) (a0 M + a1 K0c),
// K0c the condensed K0 (dense on the massive block, never formed): each
// step is solved by conjugate gradients on J applied as A less the
// condensation's share, preconditioned by A = the same with K0's massive
// block whole, which is factorised (StepMatrix).
//
// Energies by the trapezoidal rule on each (sub-)step: input -du' M_T iota
// avg(a_g), damping du' avg(f_d), internal du' avg(f_int) less du' p_g;
// kinetic u' M u' / 2 at the end (u' the velocities). Newmark's average
// acceleration makes the balance exact up to the residual; its error
// against the largest term is checked against dEnergyTol (1 %). The
// hinges' share is the change of sum HingeEnergy(), each hinge's work on its
// own deformation by the same trapezoids (FrHingeWork), so that the strain
// energy, the rest of the internal work, is the elastic part's: what the
// structure stores beyond the gravity state, less the gravity loads' work
// through P-Delta.
#include "FrAnalysisImpl.h"

#include <Eigen/IterativeLinearSolvers>

#include <algorithm>
#include <cmath>
#include <numbers>

using Eigen::VectorXd;

namespace {
struct StepMatrix;
}

// StepMatrix is an operator Eigen's conjugate gradients apply (y = J x),
// as a sparse matrix would be.
namespace Eigen::internal {
template <>
struct traits<StepMatrix> : public traits<SparseMatrix<double>> {};
}  // namespace Eigen::internal

namespace {

using SpMat = Eigen::SparseMatrix<double>;

// The damping force a0 M v + a1 K0 w (the header comment), and the matrix
// Newton takes for it.
struct Damping {
  double a0 = 0, a1 = 0;
  const SpMat& M;
  const SpMat& K0;
  SpMat Ctan;                       // a0 M + a1 K0 on the massive block (the pattern's, upper)
  std::vector<int> at;              // per free degree of freedom: its index among the massless, or -1
  std::vector<int> massless;
  SpMat Kss, Ksm;                   // K0's massless block (upper) and its coupling to the rest
  Eigen::SimplicialLDLT<SpMat, Eigen::Upper> ldlt;

  Damping(const SpMat& mass, const SpMat& k0) : M(mass), K0(k0) {}

  // False naming the place when the massless block cannot be factorised.
  bool Setup(double c0, double c1, std::string& err) {
    a0 = c0;
    a1 = c1;
    const int n = (int)M.rows();
    std::vector<bool> massive((size_t)n, false);
    for (int j = 0; j < M.outerSize(); ++j)
      for (SpMat::InnerIterator it(M, j); it; ++it)
        if (it.value() != 0) massive[(size_t)it.row()] = massive[(size_t)it.col()] = true;
    at.assign((size_t)n, -1);
    for (int i = 0; i < n; ++i)
      if (!massive[(size_t)i]) {
        at[(size_t)i] = (int)massless.size();
        massless.push_back(i);
      }
    Ctan = M;
    std::vector<Eigen::Triplet<double>> ss, sm;
    Eigen::Index q = 0;
    for (int j = 0; j < K0.outerSize(); ++j)
      for (SpMat::InnerIterator it(K0, j); it; ++it, ++q) {
        const int i = (int)it.row(), si = at[(size_t)i], sj = at[(size_t)j];
        const bool block = si < 0 && sj < 0;
        Ctan.valuePtr()[q] = a0 * M.valuePtr()[q] + (block ? a1 * it.value() : 0.0);
        if (si >= 0 && sj >= 0) ss.emplace_back(si, sj, it.value());
        else if (si >= 0) sm.emplace_back(si, j, it.value());
        else if (sj >= 0) sm.emplace_back(sj, i, it.value());
      }
    if (massless.empty()) return true;
    const int ns = (int)massless.size();
    Kss.resize(ns, ns);
    Kss.setFromTriplets(ss.begin(), ss.end());
    Ksm.resize(ns, n);
    Ksm.setFromTriplets(sm.begin(), sm.end());
    ldlt.compute(Kss);
    if (ldlt.info() != Eigen::Success) {
      err = "history: the initial stiffness of the massless degrees of freedom is singular";
      return false;
    }
    return true;
  }
  // The velocities the stiffness part acts on: v's massive components, the
  // massless ones following elastically.
  void Follow(const VectorXd& v, VectorXd& w) const {
    w = v;
    if (massless.empty()) return;
    VectorXd vm = v;
    for (int i : massless) vm(i) = 0;
    const VectorXd ws = ldlt.solve(Ksm * vm);
    for (size_t k = 0; k < massless.size(); ++k) w(massless[k]) = -ws((Eigen::Index)k);
  }
  void Force(const VectorXd& v, VectorXd& f, VectorXd& w) const {
    Follow(v, w);
    f = M.selfadjointView<Eigen::Upper>() * v;
    f *= a0;
    const VectorXd k = K0.selfadjointView<Eigen::Upper>() * w;
    f += a1 * k;
  }
};

// Newton's exact matrix for a step, J = A - c a1 Ksm' Kss^-1 Ksm, A the
// one factorised (K_t + c C_tan + (4/h²) M, C_tan's stiffness part on the
// massive block whole) and c = 2/h: the condensation the massive block
// lacks. J is A less a positive semi-definite part, so A preconditions it
// well.
struct StepMatrix : Eigen::EigenBase<StepMatrix> {
  using Scalar = double;
  using RealScalar = double;
  using StorageIndex = int;
  enum { ColsAtCompileTime = Eigen::Dynamic, MaxColsAtCompileTime = Eigen::Dynamic, IsRowMajor = false };
  const SpMat& A;   // upper
  const Damping& C;
  double c = 0;
  StepMatrix(const SpMat& a, const Damping& damping, double c1) : A(a), C(damping), c(c1) {}
  Eigen::Index rows() const { return A.rows(); }
  Eigen::Index cols() const { return A.cols(); }
  template <typename Rhs>
  Eigen::Product<StepMatrix, Rhs, Eigen::AliasFreeProduct> operator*(const Eigen::MatrixBase<Rhs>& x) const {
    return Eigen::Product<StepMatrix, Rhs, Eigen::AliasFreeProduct>(*this, x.derived());
  }
  VectorXd Apply(const VectorXd& x) const {
    VectorXd y = A.selfadjointView<Eigen::Upper>() * x;
    if (!C.massless.empty()) {
      const VectorXd z = C.ldlt.solve(C.Ksm * x);
      y.noalias() -= (c * C.a1) * (C.Ksm.transpose() * z);
    }
    return y;
  }
};

// The factorised A as the conjugate gradients' preconditioner.
struct StepPreconditioner {
  const Eigen::SimplicialLDLT<SpMat, Eigen::Upper, Eigen::NaturalOrdering<int>>* ldlt = nullptr;
  StepPreconditioner() = default;
  template <typename MatrixType>
  explicit StepPreconditioner(const MatrixType&) {}
  template <typename MatrixType>
  StepPreconditioner& analyzePattern(const MatrixType&) { return *this; }
  template <typename MatrixType>
  StepPreconditioner& factorize(const MatrixType&) { return *this; }
  template <typename MatrixType>
  StepPreconditioner& compute(const MatrixType&) { return *this; }
  VectorXd solve(const VectorXd& b) const { return ldlt->solve(b); }
  Eigen::ComputationInfo info() const { return Eigen::Success; }
};

}  // namespace

namespace Eigen::internal {
template <typename Rhs>
struct generic_product_impl<StepMatrix, Rhs, SparseShape, DenseShape, GemvProduct>
    : generic_product_impl_base<StepMatrix, Rhs, generic_product_impl<StepMatrix, Rhs>> {
  template <typename Dest>
  static void scaleAndAddTo(Dest& dst, const StepMatrix& lhs, const Rhs& rhs, const double& alpha) {
    dst.noalias() += alpha * lhs.Apply(rhs);
  }
};
}  // namespace Eigen::internal

// Newmark's step to tTo, solved for its end's displacements ut from the
// committed state (u, v, acc), h = tTo - t: the trial's velocities and
// accelerations vt = (2/h) du - v, at = (4/h²) du - (4/h) v - acc, du = ut - u.
struct FrAnalysis::Impl::HistoryProblem : NewtonProblem {
  Impl& an;
  const Damping& C;
  const VectorXd& v;      // committed velocities
  const VectorXd& acc;    // committed accelerations
  const VectorXd& pStat;  // the loads at tTo: gravity's and the ground's
  double c1 = 0, c2 = 0, c3 = 0;
  VectorXd ut, vt, at, Ma, Cv, w;
  VectorXd step, base;   // Newton's last step and where it started
  HistoryProblem(Impl& analysis, const Damping& damping, const VectorXd& vel, const VectorXd& accel,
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
  // The residual at the trial, into an.r.
  void Residual() {
    Ma.noalias() = an.M.selfadjointView<Eigen::Upper>() * at;
    C.Force(vt, Cv, w);
    an.r = pStat - an.fInt - Ma - Cv;
  }
  bool Converged(int) override {
    Residual();
    const double F = std::max({an.InfNorm(pStat), an.InfNorm(an.fInt), an.InfNorm(Ma), an.InfNorm(Cv), 1e-300});
    return an.InfNorm(an.r) <= an.opt.dTolResidual * F;
  }
  const VectorXd* LastStep() override { return &an.du; }
  // K_t + (2/h) C + (4/h²) M, C on the massive block (the header comment).
  void Tangent() override {
    double* kv = an.K.valuePtr();
    const double* cv = C.Ctan.valuePtr();
    const double* mv = an.M.valuePtr();
    for (Eigen::Index q = 0; q < an.K.nonZeros(); ++q) kv[q] += c1 * cv[q] + c2 * mv[q];
  }
  // The step on Newton's exact matrix (StepMatrix) by conjugate gradients
  // from A's own step; where they do not settle (a matrix no longer
  // positive, as a structure softening past its P-Delta may make), A's step.
  bool Solve(double& g0) override {
    an.du = an.ldlt.solve(an.r);
    if (!C.massless.empty()) {
      const StepMatrix J(an.K, C, c1);
      Eigen::ConjugateGradient<StepMatrix, Eigen::Lower | Eigen::Upper, StepPreconditioner> cg;
      cg.setTolerance(kStepTolerance);
      cg.setMaxIterations(kStepIterations);
      cg.compute(J);
      cg.preconditioner().ldlt = &an.ldlt;
      const VectorXd x = cg.solveWithGuess(an.r, an.du);
      if (cg.info() == Eigen::Success && x.allFinite()) an.du = x;
    }
    step = an.du;
    g0 = step.dot(an.r);
    ut += step;
    return true;
  }
  // The line search along Newton's step, as the static analyses take it: a
  // hinge that changes branch within the step can otherwise send Newton
  // back and forth between two trials.
  bool Searched() const override { return true; }
  void Mark() override { base = ut - step; }
  void MoveTo(double sh) override { ut = base + sh * step; }
  double Slope(double) override {
    Residual();
    return step.dot(an.r);
  }
  // Newton's own residual decides when a step has converged; its inner
  // solve needs only to keep Newton's pace (on the sample, a tighter
  // tolerance changed no converged step and took half again the iterations).
  static constexpr double kStepTolerance = 1e-6;
  static constexpr int kStepIterations = 200;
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
  Damping C(M, K0);
  if (!C.Setup(a0, a1, err)) return false;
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
  VectorXd Ma(n), CvPrev(n), fPrev(n), pStat(n), w = VectorXd::Zero(n);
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
    dyn.w = &w;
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
      w = problem.w;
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
