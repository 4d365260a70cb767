// The shared system of the frame engine's analyses (FrAnalysis.h): what each
// assembles and solves, the one Newton iteration they share, its line search,
// the sub-stepping, and the checks at every recorded step.
//
// System. The free degrees of freedom and the rigid links' transformation
// are FrDofMap's. Elements give their forces and tangents through
// FrElement::Trial; support springs (in the support's axes) and the lumped
// masses enter the same way, as 6 x 6 blocks at their nodes. Each is
// assembled as T_e' K_e T_e into one sparse pattern (upper triangle,
// compressed columns), built once per analysis; values are refilled in
// place and factorised by Eigen's SimplicialLDLT in the pattern's own
// (fill-reducing) order: the symbolic analysis once, the numeric
// factorisation every iteration (kept while the matrix is, bit for bit, the
// one factorised last). A tangent that is not symmetric enters by
// its symmetric part. A pivot that vanishes (|d| <= 1e-12 of its diagonal)
// is a singular matrix: before an analysis it is a refusal naming that
// degree of freedom; in an iteration it fails the step, which is cut.
//
// Residual and convergence. r = p - f_int (statics), f_int = T' sum f_e.
// An iteration has converged when |r|_inf <= tol · F, F the largest of
// |p|_inf and |f_int|_inf (and, in a history, of the inertia and damping
// forces); tol = FrSolveOptions::dTolResidual (1e-8). Full Newton: the
// tangent is assembled and factorised every iteration. Gravity, the
// pushover and the history run one iteration (Newton); each gives what it
// solves (FrAnalysisImpl.h's NewtonProblem): its trial state and residual,
// what it adds to the tangent, its step, and its line search if it takes one.
//
// Line search (Crisfield's, on the energy along the step; the pushover's
// and gravity's iterations). Piecewise linear hinges make Newton cycle:
// from a hinge past a corner, its small slope sends the step past the
// corner on the other side, and back (a joint only two yielded hinges hold swings between
// their two yielded states). Along a step du, g(s) = du . R(u + s du), R
// the residual of the system solved (the pushover's with its constraint
// term), g(0) > 0 where the matrix is positive along du. The full step is
// kept when |g(1)| <= 0.8 g(0) or g(1) > 0; otherwise g changes sign in
// (0, 1) and regula falsi (Illinois) finds s with |g(s)| <= 0.8 g(0), at
// most 8 evaluations of the forces. A step whose forces fail (an element
// refuses) is halved until they evaluate.
//
// Steps. Elements get BeginStep() before every step or sub-step, Commit()
// when it converges, Revert() when it does not; a step that does not
// converge (iterations exhausted, an element refusing its trial, a singular
// tangent) is halved, and halved again, down to 1/2^nMaxHalvings of the
// step (the floor); the parts are taken one after the other, and two that
// converge in a row let the size double back where it is aligned. Every
// step is recorded (after its commit) and the callback called; its cuts are
// noted (where, how often). A step that cannot converge at the floor stops
// the analysis with an error naming it; what was recorded stays.
//
// Giving way. Gravity, a pushover or a history whose step cannot converge
// at the floor, or whose recorded state fails the hinges' or the small
// rotations' check below, has given way: it ends at its last recorded step
// and FrResults::stop says so (FrStop): that step, the place its message
// names (the member, or the node and degree of freedom where the last
// Newton step moves most, else where the residual is largest, or where
// the pivot vanished), the message, and the member hinges past their
// curve's C or E at that step (noted at every recorded step:
// FrHingeRule::PastDrop). The other checks' failures are the engine's
// faults, not the structure's: no stop.
//
// Checks at every recorded step (a one-line error naming the place):
// equilibrium of forces along X, Y, Z, the supports' reactions against the
// nodal loads, the elements' own loads (FrElement::LoadResultant) and, in a
// history, the inertia and damping forces, within dEquilibriumTol (1e-6) of
// the largest of those sums (of magnitudes); each rigid link's forces
// balancing: the forces its slaves need (from their full residuals) carried
// to the master as a resultant and a moment about it, against what the
// master's own residual says it receives, on every component its support
// does not hold; every hinge's force within its curve at its deformation
// (FrElement::HingesOnCurves, to 1 % of its yield force); under P-Delta no
// member's chord turned by more than 0.1 rad (FrElement::WithinSmallRotations):
// the geometric stiffness is that of small rotations, and a part that has
// become a mechanism under the loads it holds can balance them on it alone,
// metres away. Such a step stops the analysis; the steps before it stay.
#include "FrAnalysisImpl.h"

#include <Eigen/OrderingMethods>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// How far beyond its curve a hinge's committed force may lie, as a share of
// its yield force. The rules keep to their curves but for one case: a PMM
// column's degrading trilinear rule rescales the forces it remembers with
// its strength at each step's start, which can leave it a little beyond the
// rescaled curve (2e-4 of the yield force measured on the sample's first
// second of record); 1 % catches a rule or a state gone wrong.
constexpr double kHingeCurveTol = 0.01;
constexpr double kSmallRotation = 0.1;   // rad: the largest turn of a member's chord a state may hold

}  // namespace

using Eigen::MatrixXd;
using Eigen::VectorXd;

std::string FrAnalysis::Impl::Num(double v) {
  char b[48];
  std::snprintf(b, sizeof b, "%.6g", v);
  return b;
}

int FrAnalysis::Impl::ArgMaxAbs(const VectorXd& v) {
  int k = 0;
  double m = -1;
  for (Eigen::Index i = 0; i < v.size(); ++i)
    if (std::abs(v(i)) > m) m = std::abs(v(i)), k = (int)i;
  return k;
}

// ---- preparation -------------------------------------------------------------

bool FrAnalysis::Impl::Prepare(std::string& err) {
  if (bPrepared) {
    if (!strPrepare.empty()) err = strPrepare;
    return strPrepare.empty();
  }
  bPrepared = true;
  if (!dm.Build(s, strPrepare)) {
    err = strPrepare;
    return false;
  }
  n = dm.Free();
  items.clear();
  items.resize(s.elements.size());
  for (size_t e = 0; e < s.elements.size(); ++e) {
    Item& it = items[e];
    it.kind = ItemKind::kElement;
    it.nIndex = (int)e;
    it.nodes = s.elements[e]->Nodes();
  }
  for (size_t k = 0; k < s.supports.size(); ++k) {
    const FrSupport& sp = s.supports[k];
    bool any = false;
    for (int c = 0; c < 6; ++c) any = any || sp.spring[c] > 0;
    if (!any || !dm.InUse(sp.node)) continue;
    Item it;
    it.kind = ItemKind::kSpring;
    it.nIndex = (int)k;
    it.nodes = {sp.node};
    const FrMatrix6 R = dm.SupportRotation(sp.node);
    FrVector6 kd;
    for (int c = 0; c < 6; ++c) kd(c) = sp.spring[c];
    it.K0 = R.transpose() * kd.asDiagonal() * R;
    items.push_back(std::move(it));
  }
  massFull.setZero(6 * (Eigen::Index)s.nodes.size());
  masses.clear();
  for (size_t nd = 0; nd < s.mass.size(); ++nd) {
    bool any = false;
    for (int c = 0; c < 6; ++c) {
      massFull(6 * nd + c) = s.mass[nd][c];
      any = any || s.mass[nd][c] > 0;
    }
    if (!any || !dm.InUse((int)nd)) continue;
    MassBlock b;
    b.node = (int)nd;
    masses.push_back(std::move(b));
  }
  // The fill-reducing order from the natural numbering's pattern, once.
  Restrict();
  {
    std::vector<const std::vector<int>*> groups;
    for (const Item& it : items) groups.push_back(&it.dofs);
    for (const MassBlock& b : masses) groups.push_back(&b.dofs);
    FrPattern natural;
    natural.Build(n, groups);
    SpMat A = natural.Matrix();
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> P;
    Eigen::AMDOrdering<int> amd;
    amd(A.selfadjointView<Eigen::Upper>(), P);
    std::vector<int> eqToFree(n);
    for (int k = 0; k < n; ++k) eqToFree[k] = P.indices()(k);
    dm.Renumber(eqToFree);
  }
  Restrict();
  BuildPattern();
  u.setZero(n);
  uFull.setZero(6 * (Eigen::Index)s.nodes.size());
  fInt.setZero(n);
  r.setZero(n);
  du.setZero(n);
  work.setZero(n);
  return true;
}

void FrAnalysis::Impl::Restrict() {
  for (Item& it : items) {
    dm.Restrict(it.nodes, it.dofs, it.Te);
    it.teNz.clear();
    for (Eigen::Index rr = 0; rr < it.Te.rows(); ++rr)
      for (Eigen::Index cc = 0; cc < it.Te.cols(); ++cc)
        if (it.Te(rr, cc) != 0) it.teNz.push_back({(int)rr, (int)cc, it.Te(rr, cc)});
    const Eigen::Index m = (Eigen::Index)it.dofs.size(), k = 6 * (Eigen::Index)it.nodes.size();
    it.ue.setZero(k);
    it.fe.setZero(k);
    it.ve.setZero(k);
    it.Ke.setZero(k, k);
    it.TK.setZero(m, k);
    it.Kf.setZero(m, m);
  }
  for (MassBlock& b : masses) dm.Restrict({b.node}, b.dofs, b.Te);
}


void FrAnalysis::Impl::BuildPattern() {
  std::vector<const std::vector<int>*> groups;
  for (const Item& it : items) groups.push_back(&it.dofs);
  for (const MassBlock& b : masses) groups.push_back(&b.dofs);
  if (!extraGroup.empty()) groups.push_back(&extraGroup);
  pat.Build(n, groups);
  for (Item& it : items) pat.Slots(it.dofs, it.slots);
  for (MassBlock& b : masses) pat.Slots(b.dofs, b.slots);
  K = pat.Matrix();
  M = pat.Matrix();
  double* mv = M.valuePtr();
  for (const MassBlock& b : masses) {
    FrVector6 md = massFull.segment<6>(6 * (Eigen::Index)b.node);
    const MatrixXd Mf = b.Te.transpose() * md.asDiagonal() * b.Te;
    Scatter(Mf, b.slots, mv);
  }
  K0 = pat.Matrix();
  bHaveK0 = false;
  bSymbolic = false;
  lastValues.clear();
}

void FrAnalysis::Impl::Scatter(const MatrixXd& Kf, const std::vector<int>& slots, double* values) {
  const Eigen::Index m = Kf.rows();
  size_t idx = 0;
  for (Eigen::Index a = 0; a < m; ++a) {
    values[slots[idx++]] += Kf(a, a);
    for (Eigen::Index b = a + 1; b < m; ++b) values[slots[idx++]] += 0.5 * (Kf(a, b) + Kf(b, a));
  }
}

void FrAnalysis::Impl::AssembleK0() {
  if (bHaveK0) return;
  K0.coeffs().setZero();
  double* kv = K0.valuePtr();
  for (Item& it : items) {
    if (it.kind == ItemKind::kElement) s.elements[it.nIndex]->InitialStiffness(it.K0);
    if (it.dofs.empty()) continue;
    const MatrixXd Kf = it.Te.transpose() * it.K0 * it.Te;
    Scatter(Kf, it.slots, kv);
  }
  bHaveK0 = true;
}

std::string FrAnalysis::Impl::ElementName(int e) const {
  const FrElement& el = *s.elements[e];
  return "element " + std::to_string(e) + " (" + el.Kind() + " " + std::to_string(el.ModelKey()) + ")";
}

std::string FrAnalysis::Impl::Place(int e) const {
  const FrElement& el = *s.elements[e];
  return (std::strcmp(el.Kind(), "beam") == 0 ? std::string("member") : std::string(el.Kind())) + " " +
         std::to_string(el.ModelKey());
}

bool FrAnalysis::Impl::Evaluate(const VectorXd& x, bool wantK) {
  dm.Expand(x, uFull);
  fInt.setZero();
  if (wantK) K.coeffs().setZero();
  double* kv = K.valuePtr();
  for (Item& it : items) {
    const Eigen::Index k6 = 6 * (Eigen::Index)it.nodes.size();
    for (size_t a = 0; a < it.nodes.size(); ++a) it.ue.segment<6>(6 * a) = uFull.segment<6>(6 * (Eigen::Index)it.nodes[a]);
    if (it.kind == ItemKind::kElement) {
      if (!s.elements[it.nIndex]->Trial(it.ue, it.fe, wantK ? &it.Ke : nullptr)) {
        Fail(ElementName(it.nIndex) + " finds no state", Place(it.nIndex));
        return false;
      }
      if (it.fe.size() != k6 || (wantK && (it.Ke.rows() != k6 || it.Ke.cols() != k6))) {
        Fail(ElementName(it.nIndex) + " gives forces or a tangent of the wrong size", Place(it.nIndex));
        return false;
      }
      if (!it.fe.allFinite() || (wantK && !it.Ke.allFinite())) {
        Fail(ElementName(it.nIndex) + " gives forces that are not finite", Place(it.nIndex));
        return false;
      }
    } else {
      it.fe.noalias() = it.K0 * it.ue;
      if (wantK) it.Ke = it.K0;
    }
    if (it.dofs.empty()) continue;
    // Te' fe and Te' Ke Te through Te's few non-zeros.
    for (const Item::Nz& z : it.teNz) fInt(it.dofs[z.col]) += z.v * it.fe(z.row);
    if (wantK) {
      it.TK.setZero();
      for (const Item::Nz& z : it.teNz) it.TK.row(z.col) += z.v * it.Ke.row(z.row);
      it.Kf.setZero();
      for (const Item::Nz& z : it.teNz) it.Kf.col(z.col) += z.v * it.TK.col(z.row);
      Scatter(it.Kf, it.slots, kv);
    }
  }
  return true;
}

bool FrAnalysis::Impl::Factorize(int& where) {
  const double* kv = K.valuePtr();
  const size_t nnz = (size_t)K.nonZeros();
  if (bSymbolic && lastValues.size() == nnz && std::equal(kv, kv + nnz, lastValues.begin())) {
    where = lastWhere;
    return lastOk;
  }
  where = -1;
  if (!bSymbolic) {
    ldlt.analyzePattern(K);
    bSymbolic = true;
  }
  ldlt.factorize(K);
  const VectorXd& D = ldlt.vectorD();
  const std::vector<int>& dg = pat.DiagonalSlots();
  bool ok = ldlt.info() == Eigen::Success;
  for (int k = 0; k < n; ++k) {
    const double d = D(k);
    if (!std::isfinite(d) || std::abs(d) <= 1e-12 * std::abs(kv[dg[k]]) || (!ok && d == 0)) {
      where = k;
      ok = false;
      break;
    }
  }
  lastValues.assign(kv, kv + nnz);
  lastOk = ok;
  lastWhere = where;
  return ok;
}

bool FrAnalysis::Impl::CheckHeld(std::string& err, const char* what) {
  AssembleK0();
  K.coeffs() = K0.coeffs();
  int where = -1;
  if (n > 0 && !Factorize(where)) {
    err = std::string(what) + ": nothing holds " + (where >= 0 ? dm.DofName(where) : std::string("the structure")) +
          " (the stiffness is singular there)";
    return false;
  }
  return true;
}

void FrAnalysis::Impl::StartAtRest() {
  ClearLoads();
  pG.setZero(n);
  pGFull.setZero(6 * (Eigen::Index)s.nodes.size());
  u.setZero(n);
}

double FrAnalysis::Impl::DropShare() const {
  double share = 1.0;
  for (const auto& e : s.elements) share = std::min(share, e->DropShare());
  return share;
}

void FrAnalysis::Impl::ClearLoads() {
  for (int e : loaded) {
    s.elements[e]->SetLoads({});
    s.elements[e]->SetLoadFactor(0);
  }
  loaded.clear();
  dLoadFactor = 0;
}

void FrAnalysis::Impl::SetPattern(int p, double f, VectorXd& pFull, VectorXd& pFree) {
  ClearLoads();
  const FrLoadPattern& lp = s.patterns[p];
  for (const auto& [e, l] : lp.span) {
    s.elements[e]->SetLoads(l);
    s.elements[e]->SetLoadFactor(f);
    loaded.push_back(e);
  }
  std::sort(loaded.begin(), loaded.end());
  loaded.erase(std::unique(loaded.begin(), loaded.end()), loaded.end());
  dLoadFactor = f;
  NodalLoads(p, pFull, pFree);
}

void FrAnalysis::Impl::NodalLoads(int p, VectorXd& pFull, VectorXd& pFree) const {
  pFull.setZero(6 * (Eigen::Index)s.nodes.size());
  for (const auto& [nd, f] : s.patterns[p].nodal)
    for (int c = 0; c < 6; ++c) pFull(6 * nd + c) += f[c];
  pFree.resize(n);
  dm.Reduce(pFull, pFree);
}

void FrAnalysis::Impl::SetLoadFactor(double f) {
  for (int e : loaded) s.elements[e]->SetLoadFactor(f);
  dLoadFactor = f;
}

std::string FrAnalysis::Impl::ResidualWhere(const VectorXd& res) const {
  if (res.size() == 0) return "";
  const int k = ArgMaxAbs(res);
  return Num(res(k)) + " at " + dm.DofName(k);
}

bool FrAnalysis::Impl::GiveUp(const VectorXd& res, int it, const VectorXd* lastStep) {
  if (!res.allFinite()) {
    Fail("the residual is not finite", "");
    return true;
  }
  if (it == opt.nMaxIterations) {
    std::string why = "no convergence in " + std::to_string(it) + " iterations (residual " + ResidualWhere(res);
    std::string where = res.size() > 0 ? dm.DofName(ArgMaxAbs(res)) : std::string();
    if (lastStep && lastStep->size() == res.size() && res.size() > 0 && lastStep->allFinite()) {
      const int k = ArgMaxAbs(*lastStep);
      why += "; the last Newton step moves " + dm.DofName(k) + " by " + Num((*lastStep)(k)) +
             (dm.IsRotation(k) ? " rad" : " m");
      where = dm.DofName(k);
    }
    Fail(why + ")", where);
    return true;
  }
  return false;
}

// ---- the Newton iteration ----------------------------------------------------

bool FrAnalysis::Impl::Newton(NewtonProblem& p, int& iters) {
  double g0 = 0;
  for (int it = 0; it <= opt.nMaxIterations; ++it) {
    bool ok = p.Trial(true);
    if (it > 0 && p.Searched()) {
      // The line search along the last step.
      p.Mark();
      auto gAt = [&](double sh) {
        p.MoveTo(sh);
        if (!p.Trial(false)) return std::nan("");
        return p.Slope(sh);
      };
      const double g1 = ok ? p.Slope(1.0) : std::nan("");
      double sh = 1.0;
      if (!LineSearch(g0, g1, gAt, sh)) break;
      if (sh != 1.0) {
        p.MoveTo(sh);
        ok = p.Trial(true);
      }
    }
    if (!ok) break;
    if (p.Converged(it)) {
      iters = it;
      return true;
    }
    if (GiveUp(r, it, it > 0 ? p.LastStep() : nullptr)) break;
    p.Tangent();
    int where = -1;
    if (!Factorize(where)) {
      const std::string dof = where >= 0 ? dm.DofName(where) : std::string();
      Fail(std::string(p.MatrixName()) + " is singular at " + (where >= 0 ? dof : std::string("?")), dof);
      break;
    }
    if (!p.Solve(g0)) break;
  }
  iters = opt.nMaxIterations;
  return false;
}

bool FrAnalysis::Impl::LineSearch(double g0, double g1, const std::function<double(double)>& gAt, double& s) {
  s = 1.0;
  double sb = 1.0, gb = g1;
  for (int k = 0; !std::isfinite(gb); ++k) {
    if (k == kLineSearchSteps) return false;
    sb *= 0.5;
    gb = gAt(sb);
  }
  s = sb;
  if (!(g0 > 0) || gb > 0 || std::abs(gb) <= kLineSearchSlack * g0) return true;
  // g changes sign in (0, sb): regula falsi (Illinois) to |g| <= slack g0.
  double sa = 0.0, ga = g0;
  int side = 0;
  for (int k = 0; k < kLineSearchSteps; ++k) {
    double sc = sa - ga * (sb - sa) / (gb - ga);
    const double w = 0.02 * (sb - sa);
    sc = std::clamp(sc, sa + w, sb - w);
    const double gc = gAt(sc);
    if (!std::isfinite(gc)) {   // an element refuses there: nearer
      sb = sc, gb = -std::abs(ga);
      s = 0.5 * (sa + sb);
      continue;
    }
    s = sc;
    if (std::abs(gc) <= kLineSearchSlack * g0) return true;
    if (gc < 0) {
      sb = sc, gb = gc;
      if (side == -1) ga *= 0.5;
      side = -1;
    } else {
      sa = sc, ga = gc;
      if (side == 1) gb *= 0.5;
      side = 1;
    }
  }
  return std::isfinite(gAt(s));
}

// ---- recording and checks -------------------------------------------------------

bool FrAnalysis::Impl::Keep(FrStepResult& st, const VectorXd& pFull, const Dynamic* dyn, const std::string& label,
                           FrResults& out, const FrStepCallback& cb, std::string& err) {
  if (!Record(st, pFull, dyn, err)) {
    err = label + ": " + err;
    if (bGaveWay) Stop(out, err);
    return false;
  }
  if (!opt.bKeepSteps) out.steps.clear();
  out.steps.push_back(std::move(st));
  if (cb) cb(FrStepInfo{out.kind, nRecorded, out.steps.back()});
  ++nRecorded;
  return true;
}

bool FrAnalysis::Impl::Record(FrStepResult& st, const VectorXd& pFull, const Dynamic* dyn, std::string& err) {
  bGaveWay = false;
  const int nn = (int)s.nodes.size();
  VectorXd fe = VectorXd::Zero(6 * nn), fs = VectorXd::Zero(6 * nn);
  for (const Item& it : items) {
    VectorXd& f = it.kind == ItemKind::kElement ? fe : fs;
    for (size_t a = 0; a < it.nodes.size(); ++a) f.segment<6>(6 * (Eigen::Index)it.nodes[a]) += it.fe.segment<6>(6 * a);
  }
  VectorXd inertia = VectorXd::Zero(6 * nn), damp = VectorXd::Zero(6 * nn), vFull, wFull, aFull;
  if (dyn) {
    vFull.resize(6 * nn);
    wFull.resize(6 * nn);
    aFull.resize(6 * nn);
    dm.Expand(*dyn->v, vFull);
    dm.Expand(*dyn->w, wFull);
    dm.Expand(*dyn->a, aFull);
    VectorXd aAbs = aFull;
    for (int nd = 0; nd < nn; ++nd) aAbs(6 * nd + dyn->dir) += dyn->ag;
    inertia = massFull.cwiseProduct(aAbs);
    damp = dyn->a0 * massFull.cwiseProduct(vFull);
    for (Item& it : items) {
      for (size_t a = 0; a < it.nodes.size(); ++a) it.ve.segment<6>(6 * a) = wFull.segment<6>(6 * (Eigen::Index)it.nodes[a]);
      const VectorXd fd = dyn->a1 * (it.K0 * it.ve);
      for (size_t a = 0; a < it.nodes.size(); ++a) damp.segment<6>(6 * (Eigen::Index)it.nodes[a]) += fd.segment<6>(6 * a);
    }
  }
  // What each node needs from outside (ground, links): w; a spring's own
  // force is the ground's through the support.
  const VectorXd w = fe + damp + inertia - pFull;
  VectorXd link = VectorXd::Zero(6 * nn);
  // Rigid links: the slaves' needs carried to the master, against the
  // master's own residual.
  double scale = 0;
  for (int i = 0; i < 6 * nn; ++i)
    scale = std::max({scale, std::abs(fe(i)), std::abs(pFull(i)), std::abs(inertia(i)), std::abs(damp(i))});
  for (const FrRigidLink& l : s.rigid) {
    FrVector6 gm = FrVector6::Zero();
    bool any = false;
    for (int sl : l.slaves) {
      if (dm.LinkOf(sl) < 0) continue;
      any = true;
      FrVector6 g = w.segment<6>(6 * sl) + fs.segment<6>(6 * sl);
      const FrMatrix6& B = dm.LinkMatrix(sl);
      for (int c = 0; c < 6; ++c)
        if (B.row(c).isZero(0)) g(c) = 0;
      link.segment<6>(6 * sl) = g;
      gm -= B.transpose() * g;
    }
    if (!any) continue;
    link.segment<6>(6 * l.master) += gm;
    const FrVector6 obs = w.segment<6>(6 * l.master) + fs.segment<6>(6 * l.master);
    const auto& held = dm.HeldMask(l.master);
    double big = std::max(scale, gm.cwiseAbs().maxCoeff());
    for (int c = 0; c < 6; ++c) {
      if (held[c]) continue;
      const double off = std::abs(obs(c) - gm(c));
      if (!(off <= opt.dEquilibriumTol * big)) {
        static const char* const kComp[6] = {"X", "Y", "Z", "MX", "MY", "MZ"};
        err = "rigid link " + std::to_string(l.nId) + ": its forces do not balance at master node " +
              std::to_string(s.nodes[l.master].nId) + " along " + kComp[c] + " (" + Num(obs(c)) + " against " +
              Num(gm(c)) + ")";
        return false;
      }
    }
  }
  // Reactions.
  st.reactions.clear();
  FrVec3 sumR = FrVec3::Zero(), absR = FrVec3::Zero();
  for (size_t k = 0; k < s.supports.size(); ++k) {
    FrReaction rc;
    rc.nSupport = (int)k;
    rc.nNode = s.supports[k].node;
    if (dm.InUse(rc.nNode)) {
      const FrVector6 g = w.segment<6>(6 * rc.nNode) - link.segment<6>(6 * rc.nNode);
      const FrVector6 l = dm.SupportRotation(rc.nNode) * g;
      for (int c = 0; c < 6; ++c) {
        rc.global[c] = g(c);
        rc.local[c] = l(c);
      }
      sumR += g.head<3>();
      absR += g.head<3>().cwiseAbs();
    }
    st.reactions.push_back(rc);
  }
  // Global equilibrium along X, Y, Z.
  FrVec3 sum = sumR, mag = absR, sP = FrVec3::Zero(), sE = FrVec3::Zero(), sI = FrVec3::Zero(), sD = FrVec3::Zero();
  FrVec3 mP = FrVec3::Zero(), mE = FrVec3::Zero(), mI = FrVec3::Zero(), mD = FrVec3::Zero();
  for (int nd = 0; nd < nn; ++nd)
    for (int c = 0; c < 3; ++c) {
      sP(c) += pFull(6 * nd + c);
      mP(c) += std::abs(pFull(6 * nd + c));
      sI(c) += inertia(6 * nd + c);
      mI(c) += std::abs(inertia(6 * nd + c));
      sD(c) += damp(6 * nd + c);
      mD(c) += std::abs(damp(6 * nd + c));
    }
  VectorXd pe;
  for (int e : loaded) {
    s.elements[e]->LoadResultant(pe);
    const auto& nodes = s.elements[e]->Nodes();
    for (size_t a = 0; a < nodes.size() && 6 * (Eigen::Index)a + 2 < pe.size(); ++a)
      for (int c = 0; c < 3; ++c) {
        sE(c) += dLoadFactor * pe(6 * a + c);
        mE(c) += std::abs(dLoadFactor * pe(6 * a + c));
      }
  }
  sum += sP + sE - sI - sD;
  double largest = 0;
  for (int c = 0; c < 3; ++c) largest = std::max({largest, mag(c), mP(c), mE(c), mI(c), mD(c)});
  for (int c = 0; c < 3; ++c)
    if (!(std::abs(sum(c)) <= opt.dEquilibriumTol * largest)) {
      static const char* const kAxis[3] = {"X", "Y", "Z"};
      err = std::string("equilibrium along ") + kAxis[c] + " is off by " + Num(sum(c)) + " kN (reactions " +
            Num(sumR(c)) + ", nodal loads " + Num(sP(c)) + ", element loads " + Num(sE(c)) +
            (dyn ? ", inertia " + Num(-sI(c)) + ", damping " + Num(-sD(c)) : std::string()) + ")";
      return false;
    }
  // Every hinge on its curve: the rules keep their forces within their
  // backbones, so one beyond is a fault of the state found.
  for (size_t e = 0; e < s.elements.size(); ++e)
    if (!s.elements[e]->HingesOnCurves(kHingeCurveTol, err)) {
      bGaveWay = true;
      strWhere = Place((int)e);
      return false;
    }
  // Within the small rotations P-Delta is derived for (FrElement.h).
  for (size_t e = 0; e < s.elements.size(); ++e)
    if (!s.elements[e]->WithinSmallRotations(kSmallRotation, err)) {
      bGaveWay = true;
      strWhere = Place((int)e);
      return false;
    }
  // The member hinges past C or E, for a stop at a later step.
  pastHinges.clear();
  std::vector<FrHingeReport> hinges;
  for (const auto& e : s.elements) {
    if (std::strcmp(e->Kind(), "beam") != 0) continue;
    e->Hinges(hinges);
    for (const FrHingeReport& h : hinges)
      if (h.nPast > 0) pastHinges.push_back({e->ModelKey(), h.nEnd, h.nComp, h.nPast == 2});
  }
  if (opt.bKeepNodes) {
    st.u = uFull;
    if (dyn) {
      st.v = vFull;
      st.a = aFull;
    }
  }
  return true;
}

void FrAnalysis::Impl::Stop(FrResults& out, const std::string& err) {
  if (nRecorded == 0) return;
  FrStop st;
  st.nStep = nRecorded - 1;
  st.strPlace = strWhere;
  st.strReason = err;
  st.hinges = pastHinges;
  out.stop = std::move(st);
}

// ---- sub-stepping --------------------------------------------------------------

bool FrAnalysis::Impl::Substeps(const std::function<bool(double, double, int&)>& tryStep, int& cuts, int& iters) {
  const int L = std::max(0, opt.nMaxHalvings);
  const int64_t total = int64_t(1) << L;
  int64_t pos = 0;
  int level = 0;
  cuts = 0;
  while (pos < total) {
    const int64_t size = total >> level;
    const int64_t to = std::min(pos + size, total);
    int it = 0;
    const bool ok = tryStep(double(pos) / double(total), double(to) / double(total), it);
    iters += it;
    if (ok) {
      pos = to;
      if (level > 0 && pos % (2 * size) == 0) --level;
    } else {
      ++cuts;
      if (++level > L) return false;
    }
  }
  return true;
}

std::string FrAnalysis::Impl::CutNote(const char* what, int step, const std::string& where, int cuts) const {
  return std::string(what) + ": step " + std::to_string(step) + " (" + where + ") halved " + std::to_string(cuts) +
         (cuts == 1 ? " time" : " times");
}

// ---- the public face -------------------------------------------------------

FrAnalysis::FrAnalysis(FrStructure& s, const FrSolveOptions& options) : m(std::make_unique<Impl>(s, options)) {}
FrAnalysis::~FrAnalysis() = default;

bool FrAnalysis::Linear(FrResults& out, std::string& err, const FrStepCallback& cb, const std::vector<int>& patterns) {
  return m->Linear(out, err, cb, patterns);
}
bool FrAnalysis::Modes(int n, FrModes& out, std::string& err) { return m->Modes(n, out, err); }
bool FrAnalysis::Gravity(int pattern, int nSteps, FrResults& out, std::string& err, const FrStepCallback& cb) {
  m->nRecorded = 0;
  return m->Gravity(pattern, nSteps, out, err, cb);
}
bool FrAnalysis::Pushover(const FrPushoverSetup& setup, FrResults& out, std::string& err, const FrStepCallback& cb) {
  m->nRecorded = 0;
  return m->Pushover(setup, out, err, cb);
}
bool FrAnalysis::History(const FrHistorySetup& setup, FrResults& out, std::string& err, const FrStepCallback& cb) {
  m->nRecorded = 0;
  return m->History(setup, out, err, cb);
}
const FrDofMap& FrAnalysis::Dofs() const { return m->dm; }
