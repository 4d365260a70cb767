// The frame engine's linear analyses (FrAnalysis.h): the static cases and the
// modes, on the initial stiffness (FrAnalysis.cpp's system).
//
// Linear cases (the FrLoadPatterns asked for): K0 u = p + p_e, K0 the initial
// stiffness (no P-Delta), p_e the elements' own loads at factor 1 (from
// their forces at u = 0); one refinement pass if the residual stays; the
// elements' trial at u committed for the callback, then undone (u = 0, no
// loads) so the next case starts clean. A case whose residual stays (an
// element not linear at its displacements) is refused.
//
// Modes: the lowest n of K0 phi = omega² M phi, M the lumped masses, by
// Spectra's shift-and-invert Lanczos (shift 0: the operator K0^-1 M) with
// M only positive semi-definite: most degrees of freedom carry no mass.
// The operator's range holds no massless motion, the Lanczos basis starts
// in it, and each converged vector is purified once more by the operator,
// which fills its massless components as the static response to the
// massive ones (the condensation the operator does implicitly). Problems
// too small for Lanczos (fewer massive degrees of freedom than the basis
// needs) are solved densely the same way (K0 = L L', eigenvalues of
// L^-1 M L^-T). The number of modes is capped at the massive degrees of
// freedom. Each pair is checked, |K0 phi - omega² M phi| against |K0 phi|.
// Shapes mass-normalised, their largest component's first occurrence
// positive.
#include "FrAnalysisImpl.h"

#include <Spectra/SymGEigsShiftSolver.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

using Eigen::MatrixXd;
using Eigen::VectorXd;

// ---- linear cases ----------------------------------------------------------

bool FrAnalysis::Impl::Linear(FrResults& out, std::string& err, const FrStepCallback& cb,
                              const std::vector<int>& which) {
  out = FrResults();
  out.kind = FrAnalysisKind::kLinear;
  out.strName = "linear";
  if (!Prepare(err)) return false;
  if (nStage != 0) {
    err = "linear cases: the elements hold a nonlinear analysis' state; build the structure again";
    return false;
  }
  std::vector<int> cases = which;
  if (cases.empty())
    for (size_t p = 0; p < s.patterns.size(); ++p) cases.push_back((int)p);
  for (int p : cases)
    if (p < 0 || p >= (int)s.patterns.size()) {
      err = "linear cases: load pattern index " + std::to_string(p) + " out of range";
      return false;
    }
  SetPDelta(false);
  if (!CheckHeld(err, "linear cases")) return false;
  // K holds K0 factorised.
  VectorXd pFull, pFree;
  for (int p : cases) {
    const std::string name = "linear case '" + s.patterns[p].strName + "'";
    BeginStep();
    SetPattern(p, 1.0, pFull, pFree);
    u.setZero(n);
    bool conv = false;
    int iters = 0;
    for (int pass = 0; pass < 3; ++pass) {
      if (!Evaluate(u, false)) {
        Revert();
        err = name + ": " + strFail;
        return false;
      }
      r = pFree - fInt;
      const double F = std::max({InfNorm(pFree), InfNorm(fInt), 1e-300});
      if ((pass > 0 || n == 0) && InfNorm(r) <= opt.dTolResidual * F) {
        conv = true;
        break;
      }
      if (pass == 2) break;
      du = ldlt.solve(r);
      u += du;
      ++iters;
    }
    if (!conv) {
      Revert();
      err = name + ": out of balance by " + ResidualWhere(r) + " after the solve (an element is not linear there)";
      return false;
    }
    Commit();
    FrStepResult st;
    st.strCase = s.patterns[p].strName;
    st.dLambda = 1;
    st.nIterations = iters;
    if (!Record(st, pFull, nullptr, err)) {
      err = name + ": " + err;
      return false;
    }
    out.steps.push_back(std::move(st));
    if (cb) cb(FrStepInfo{out.kind, (int)out.steps.size() - 1, out.steps.back()});
  }
  // Back to the undeformed, unloaded state.
  ClearLoads();
  u.setZero(n);
  BeginStep();
  if (!Evaluate(u, false)) {
    Revert();
    err = "linear cases: " + strFail + " at the undeformed state";
    return false;
  }
  Commit();
  return true;
}

// ---- modes -----------------------------------------------------------------

namespace {

struct InvOp {
  using Scalar = double;
  const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper, Eigen::NaturalOrdering<int>>* f = nullptr;
  Eigen::Index nRows = 0;
  Eigen::Index rows() const { return nRows; }
  Eigen::Index cols() const { return nRows; }
  void set_shift(double) {}   // the factorisation is K0's (shift 0)
  void perform_op(const double* x, double* y) const {
    Eigen::Map<const VectorXd> xv(x, nRows);
    Eigen::Map<VectorXd> yv(y, nRows);
    yv = f->solve(xv);
  }
};

struct MassOp {
  using Scalar = double;
  const Eigen::SparseMatrix<double>* m = nullptr;
  Eigen::Index rows() const { return m->rows(); }
  Eigen::Index cols() const { return m->cols(); }
  void perform_op(const double* x, double* y) const {
    Eigen::Map<const VectorXd> xv(x, m->cols());
    Eigen::Map<VectorXd> yv(y, m->rows());
    yv.noalias() = m->selfadjointView<Eigen::Upper>() * xv;
  }
};

}  // namespace

bool FrAnalysis::Impl::Modes(int nModes, FrModes& out, std::string& err) {
  out = FrModes();
  if (!Prepare(err)) return false;
  if (nModes < 1) {
    err = "modes: ask for at least one";
    return false;
  }
  if (!CheckHeld(err, "modes")) return false;
  const VectorXd& D = ldlt.vectorD();
  for (int k = 0; k < n; ++k)
    if (D(k) < 0) {
      err = "modes: the initial stiffness is not positive definite (at " + dm.DofName(k) + ")";
      return false;
    }
  const std::vector<int>& dg = pat.DiagonalSlots();
  int nMassive = 0;
  for (int k = 0; k < n; ++k)
    if (M.valuePtr()[dg[k]] > 0) ++nMassive;
  if (nMassive == 0) {
    err = "modes: the structure carries no mass where it can move";
    return false;
  }
  const int nev = std::min(nModes, nMassive);
  std::vector<double> omega2;
  MatrixXd phi;   // n x nev
  const int ncv = std::min(nMassive, std::max(2 * nev + 1, nev + 10));
  if (ncv > nev && ncv <= n && nev < n) {
    InvOp op;
    op.f = &ldlt;
    op.nRows = n;
    MassOp bop;
    bop.m = &M;
    try {
      Spectra::SymGEigsShiftSolver<InvOp, MassOp, Spectra::GEigsMode::ShiftInvert> es(op, bop, nev, ncv, 0.0);
      // A fixed start (a linear congruential sequence): reruns agree.
      VectorXd v0(n);
      uint32_t x = 12345u;
      for (int k = 0; k < n; ++k) {
        x = 1664525u * x + 1013904223u;
        v0(k) = double(x) / 4294967296.0 - 0.5;
      }
      es.init(v0.data());
      es.compute(Spectra::SortRule::LargestMagn, 1000, 1e-10);
      if (es.info() != Spectra::CompInfo::Successful) {
        err = "modes: the Lanczos iteration did not converge for " + std::to_string(nev) + " modes";
        return false;
      }
      const VectorXd ev = es.eigenvalues();
      const MatrixXd evec = es.eigenvectors();
      std::vector<int> order(ev.size());
      for (size_t i = 0; i < order.size(); ++i) order[i] = (int)i;
      std::sort(order.begin(), order.end(), [&](int a, int b) { return ev(a) != ev(b) ? ev(a) < ev(b) : a < b; });
      phi.resize(n, (Eigen::Index)order.size());
      for (size_t i = 0; i < order.size(); ++i) {
        omega2.push_back(ev(order[i]));
        phi.col((Eigen::Index)i) = evec.col(order[i]);
      }
    } catch (const std::exception& e) {
      err = std::string("modes: ") + e.what();
      return false;
    }
  } else {
    // Small: densely, K0 = L L', the eigenvalues of L^-1 M L^-T.
    const SpMat Ks = K0.selfadjointView<Eigen::Upper>(), Ms = M.selfadjointView<Eigen::Upper>();
    const MatrixXd Kd = MatrixXd(Ks), Md = MatrixXd(Ms);
    Eigen::LLT<MatrixXd> llt(Kd);
    if (llt.info() != Eigen::Success) {
      err = "modes: the initial stiffness is not positive definite";
      return false;
    }
    MatrixXd W = llt.matrixL().solve(Md);
    W = llt.matrixL().solve(W.transpose()).transpose();
    Eigen::SelfAdjointEigenSolver<MatrixXd> es(0.5 * (W + W.transpose()));
    const VectorXd nu = es.eigenvalues();   // ascending
    const double top = nu.size() ? nu(nu.size() - 1) : 0;
    phi.resize(n, nev);
    int got = 0;
    for (Eigen::Index i = nu.size() - 1; i >= 0 && got < nev; --i) {
      if (!(nu(i) > 1e-12 * top)) break;
      omega2.push_back(1.0 / nu(i));
      phi.col(got++) = llt.matrixU().solve(es.eigenvectors().col(i));
    }
    phi.conservativeResize(n, got);
  }
  // Purify, normalise, check, and the participation.
  const int nn = (int)s.nodes.size();
  VectorXd Lx(n), Ly(n), full(6 * nn), io(6 * nn);
  for (int d = 0; d < 2; ++d) {
    io.setZero();
    for (int nd = 0; nd < nn; ++nd) io(6 * nd + d) = massFull(6 * nd + d);
    dm.Reduce(io, d == 0 ? Lx : Ly);
  }
  for (int nd = 0; nd < nn; ++nd) {
    out.dTotalMassX += massFull(6 * nd + 0);
    out.dTotalMassY += massFull(6 * nd + 1);
  }
  VectorXd Mx(n), Kx(n);
  for (Eigen::Index i = 0; i < phi.cols(); ++i) {
    VectorXd x = phi.col(i);
    Mx.noalias() = M.selfadjointView<Eigen::Upper>() * x;
    x = ldlt.solve(Mx) * omega2[i];
    Mx.noalias() = M.selfadjointView<Eigen::Upper>() * x;
    const double mm = x.dot(Mx);
    if (!(mm > 0)) {
      err = "modes: mode " + std::to_string(i + 1) + " carries no mass";
      return false;
    }
    x /= std::sqrt(mm);
    Mx /= std::sqrt(mm);
    Kx.noalias() = K0.selfadjointView<Eigen::Upper>() * x;
    const double res = InfNorm(Kx - omega2[i] * Mx), ref = InfNorm(Kx);
    if (!(res <= 1e-6 * ref) || !(omega2[i] > 0)) {
      err = "modes: mode " + std::to_string(i + 1) + " does not satisfy K phi = w² M phi (off by " + Num(res / ref) +
            ")";
      return false;
    }
    dm.Expand(x, full);
    const double big = full.cwiseAbs().maxCoeff();
    for (Eigen::Index k = 0; k < full.size(); ++k)
      if (std::abs(full(k)) >= 0.5 * big) {
        if (full(k) < 0) {
          full = -full;
          x = -x;
        }
        break;
      }
    FrMode md;
    md.dOmega = std::sqrt(omega2[i]);
    md.dPeriod = 2 * std::numbers::pi / md.dOmega;
    md.dFrequency = md.dOmega / (2 * std::numbers::pi);
    md.dGammaX = x.dot(Lx);
    md.dGammaY = x.dot(Ly);
    md.dMassX = md.dGammaX * md.dGammaX;
    md.dMassY = md.dGammaY * md.dGammaY;
    md.dRatioX = out.dTotalMassX > 0 ? md.dMassX / out.dTotalMassX : 0;
    md.dRatioY = out.dTotalMassY > 0 ? md.dMassY / out.dTotalMassY : 0;
    md.shape = full;
    out.modes.push_back(std::move(md));
  }
  return true;
}
