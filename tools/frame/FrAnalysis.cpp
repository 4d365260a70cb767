// The analyses of FrAnalysis.h (the formulations are stated there).
#include "FrAnalysis.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <Spectra/SymGEigsShiftSolver.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;
using SpMat = Eigen::SparseMatrix<double>;

// How far beyond its curve a hinge's committed force may lie, as a share of
// its yield force. The rules keep to their curves but for one case: a PMM
// column's degrading trilinear rule rescales the forces it remembers with
// its strength at each step's start, which can leave it a little beyond the
// rescaled curve (2e-4 of the yield force measured on the sample's first
// second of record); 1 % catches a rule or a state gone wrong.
constexpr double kHingeCurveTol = 0.01;
constexpr double kSmallRotation = 0.1;   // rad: the largest turn of a member's chord a state may hold

std::string Num(double v) {
  char b[48];
  std::snprintf(b, sizeof b, "%.6g", v);
  return b;
}

double InfNorm(const VectorXd& v) { return v.size() ? v.cwiseAbs().maxCoeff() : 0.0; }

int ArgMaxAbs(const VectorXd& v) {
  int k = 0;
  double m = -1;
  for (Eigen::Index i = 0; i < v.size(); ++i)
    if (std::abs(v(i)) > m) m = std::abs(v(i)), k = (int)i;
  return k;
}

bool AllFinite(const VectorXd& v) { return v.allFinite(); }

}  // namespace

struct FrAnalysis::Impl {
  explicit Impl(FrStructure& st, const FrSolveOptions& o) : s(st), opt(o) {}

  enum class ItemKind { kElement, kSpring };
  // What is assembled: an element, or a support's springs at a node.
  struct Item {
    ItemKind kind = ItemKind::kElement;
    int nIndex = 0;                 // element index, or support index
    std::vector<int> nodes;
    std::vector<int> dofs;          // free degrees of freedom (ascending)
    MatrixXd Te;                    // T at its nodes: 6 per node by dofs
    struct Nz {
      int row, col;
      double v;
    };
    std::vector<Nz> teNz;           // Te's non-zeros, by row (most rows hold one)
    std::vector<int> slots;         // value slots of its pairs
    VectorXd ue, fe, ve;            // work
    MatrixXd Ke, TK, Kf;            // work
    MatrixXd K0;                    // the initial stiffness (global), a spring's constant one
  };
  struct MassBlock {
    int node = 0;
    std::vector<int> dofs;
    MatrixXd Te;
    std::vector<int> slots;
  };

  FrStructure& s;
  FrSolveOptions opt;
  FrDofMap dm;
  bool bPrepared = false;
  std::string strPrepare;
  int nStage = 0;   // 0 fresh, 1 after gravity, 2 after a pushover or a history

  std::vector<Item> items;   // the elements (index = element index), then the springs
  std::vector<MassBlock> masses;
  VectorXd massFull;         // 6 per node
  FrPattern pat;
  SpMat K, K0, M;            // the pattern's matrices (upper)
  bool bHaveK0 = false;
  Eigen::SimplicialLDLT<SpMat, Eigen::Upper, Eigen::NaturalOrdering<int>> ldlt;
  bool bSymbolic = false;
  std::vector<double> lastValues;   // K's values when last factorised
  bool lastOk = false;
  int lastWhere = -1;
  std::vector<int> extraGroup;   // a pushover's control row when it spans several degrees of freedom

  // State (free coordinates, the pattern's order).
  int n = 0;
  VectorXd u, uFull, fInt, r, du, work;
  std::vector<int> loaded;   // elements whose own loads are set
  double dLoadFactor = 0;    // their factor
  VectorXd pG, pGFull;       // the gravity pattern's nodal loads (at factor 1 once gravity ran)
  std::string strFail;       // why the last attempt failed

  // ---- preparation ----------------------------------------------------

  bool Prepare(std::string& err) {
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

  void Restrict() {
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

  // The pattern (with the extra group, if any) and its constant matrices.
  void BuildPattern() {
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

  static void Scatter(const MatrixXd& Kf, const std::vector<int>& slots, double* values) {
    const Eigen::Index m = Kf.rows();
    size_t idx = 0;
    for (Eigen::Index a = 0; a < m; ++a) {
      values[slots[idx++]] += Kf(a, a);
      for (Eigen::Index b = a + 1; b < m; ++b) values[slots[idx++]] += 0.5 * (Kf(a, b) + Kf(b, a));
    }
  }

  void AssembleK0() {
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

  std::string ElementName(int e) const {
    const FrElement& el = *s.elements[e];
    return "element " + std::to_string(e) + " (" + el.Kind() + " " + std::to_string(el.ModelKey()) + ")";
  }

  // ---- evaluation -----------------------------------------------------

  // The elements' forces (and tangent) at free displacements x: fInt and,
  // with wantK, K's values. False when an element refuses.
  bool Evaluate(const VectorXd& x, bool wantK) {
    dm.Expand(x, uFull);
    fInt.setZero();
    if (wantK) K.coeffs().setZero();
    double* kv = K.valuePtr();
    for (Item& it : items) {
      const Eigen::Index k6 = 6 * (Eigen::Index)it.nodes.size();
      for (size_t a = 0; a < it.nodes.size(); ++a) it.ue.segment<6>(6 * a) = uFull.segment<6>(6 * (Eigen::Index)it.nodes[a]);
      if (it.kind == ItemKind::kElement) {
        if (!s.elements[it.nIndex]->Trial(it.ue, it.fe, wantK ? &it.Ke : nullptr)) {
          strFail = ElementName(it.nIndex) + " finds no state";
          return false;
        }
        if (it.fe.size() != k6 || (wantK && (it.Ke.rows() != k6 || it.Ke.cols() != k6))) {
          strFail = ElementName(it.nIndex) + " gives forces or a tangent of the wrong size";
          return false;
        }
        if (!it.fe.allFinite() || (wantK && !it.Ke.allFinite())) {
          strFail = ElementName(it.nIndex) + " gives forces that are not finite";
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

  // Factorises K; false with the degree of freedom where a pivot vanished.
  // A matrix equal to the one factorised last (an elastic step's, bit for
  // bit) keeps that factorisation.
  bool Factorize(int& where) {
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

  bool CheckHeld(std::string& err, const char* what) {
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

  void SetPDelta(bool on) {
    for (auto& e : s.elements) e->SetPDelta(on);
  }
  void BeginStep() {
    for (auto& e : s.elements) e->BeginStep();
  }
  void Commit() {
    for (auto& e : s.elements) e->Commit();
  }
  // No analysis before: unloaded and undeformed.
  void StartAtRest() {
    ClearLoads();
    pG.setZero(n);
    pGFull.setZero(6 * (Eigen::Index)s.nodes.size());
    u.setZero(n);
  }
  double DropShare() const {
    double share = 1.0;
    for (const auto& e : s.elements) share = std::min(share, e->DropShare());
    return share;
  }
  void Revert() {
    for (auto& e : s.elements) e->Revert();
  }
  void ClearLoads() {
    for (int e : loaded) {
      s.elements[e]->SetLoads({});
      s.elements[e]->SetLoadFactor(0);
    }
    loaded.clear();
    dLoadFactor = 0;
  }
  // A pattern's element loads set at factor f; its nodal loads (full, free).
  void SetPattern(int p, double f, VectorXd& pFull, VectorXd& pFree) {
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
  void NodalLoads(int p, VectorXd& pFull, VectorXd& pFree) const {
    pFull.setZero(6 * (Eigen::Index)s.nodes.size());
    for (const auto& [nd, f] : s.patterns[p].nodal)
      for (int c = 0; c < 6; ++c) pFull(6 * nd + c) += f[c];
    pFree.resize(n);
    dm.Reduce(pFull, pFree);
  }
  void SetLoadFactor(double f) {
    for (int e : loaded) s.elements[e]->SetLoadFactor(f);
    dLoadFactor = f;
  }

  std::string ResidualWhere(const VectorXd& res) const {
    if (res.size() == 0) return "";
    const int k = ArgMaxAbs(res);
    return Num(res(k)) + " at " + dm.DofName(k);
  }

  // Whether a Newton iteration that has not converged must give up: its
  // residual not finite, or its iterations spent (strFail says which). The
  // last step solved (before its line search), where given, is named by its
  // largest move: a part of the structure that has become a mechanism under
  // the loads it holds (a beam whose hinges can no longer carry its floor, a
  // column line buckling past its squash load) shows there as a move far
  // beyond the step's own size, at the place that runs away.
  bool GiveUp(const VectorXd& res, int it, const VectorXd* lastStep = nullptr) {
    if (!AllFinite(res)) {
      strFail = "the residual is not finite";
      return true;
    }
    if (it == opt.nMaxIterations) {
      strFail = "no convergence in " + std::to_string(it) + " iterations (residual " + ResidualWhere(res);
      if (lastStep && lastStep->size() == res.size() && res.size() > 0 && AllFinite(*lastStep)) {
        const int k = ArgMaxAbs(*lastStep);
        strFail += "; the last Newton step moves " + dm.DofName(k) + " by " + Num((*lastStep)(k)) +
                   (dm.IsRotation(k) ? " rad" : " m");
      }
      strFail += ")";
      return true;
    }
    return false;
  }

  // ---- recording and checks --------------------------------------------

  struct Dynamic {
    const VectorXd* v = nullptr;   // relative velocities (free)
    const VectorXd* a = nullptr;   // relative accelerations (free)
    double ag = 0;
    int dir = 0;
    double a0 = 0, a1 = 0;
  };

  // Reactions and checks at the converged state (items hold their forces
  // there); fills st. pFull: the nodal loads applied.
  bool Record(FrStepResult& st, const VectorXd& pFull, const Dynamic* dyn, std::string& err) {
    const int nn = (int)s.nodes.size();
    VectorXd fe = VectorXd::Zero(6 * nn), fs = VectorXd::Zero(6 * nn);
    for (const Item& it : items) {
      VectorXd& f = it.kind == ItemKind::kElement ? fe : fs;
      for (size_t a = 0; a < it.nodes.size(); ++a) f.segment<6>(6 * (Eigen::Index)it.nodes[a]) += it.fe.segment<6>(6 * a);
    }
    VectorXd inertia = VectorXd::Zero(6 * nn), damp = VectorXd::Zero(6 * nn), vFull, aFull;
    if (dyn) {
      vFull.resize(6 * nn);
      aFull.resize(6 * nn);
      dm.Expand(*dyn->v, vFull);
      dm.Expand(*dyn->a, aFull);
      VectorXd aAbs = aFull;
      for (int nd = 0; nd < nn; ++nd) aAbs(6 * nd + dyn->dir) += dyn->ag;
      inertia = massFull.cwiseProduct(aAbs);
      damp = dyn->a0 * massFull.cwiseProduct(vFull);
      for (Item& it : items) {
        for (size_t a = 0; a < it.nodes.size(); ++a) it.ve.segment<6>(6 * a) = vFull.segment<6>(6 * (Eigen::Index)it.nodes[a]);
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
    for (const auto& e : s.elements)
      if (!e->HingesOnCurves(kHingeCurveTol, err)) return false;
    // Within the small rotations P-Delta is derived for (FrElement.h).
    for (const auto& e : s.elements)
      if (!e->WithinSmallRotations(kSmallRotation, err)) return false;
    if (opt.bKeepNodes) {
      st.u = uFull;
      if (dyn) {
        st.v = vFull;
        st.a = aFull;
      }
    }
    return true;
  }

  // ---- sub-stepping ------------------------------------------------------

  // Advances from 0 to 1 of a step: tryStep(from, to) attempts a part (and
  // commits it, or reverts); halves down to 1/2^nMaxHalvings.
  template <class Try>
  bool Substeps(Try tryStep, int& cuts, int& iters) {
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

  std::string CutNote(const char* what, int step, const std::string& where, int cuts) const {
    return std::string(what) + ": step " + std::to_string(step) + " (" + where + ") halved " + std::to_string(cuts) +
           (cuts == 1 ? " time" : " times");
  }

  // ---- analyses ------------------------------------------------------------

  bool Linear(FrResults& out, std::string& err, const FrStepCallback& cb, const std::vector<int>& which);
  bool Modes(int nModes, FrModes& out, std::string& err);
  bool Gravity(int pattern, int nSteps, FrResults& out, std::string& err, const FrStepCallback& cb);
  bool Pushover(const FrPushoverSetup& setup, FrResults& out, std::string& err, const FrStepCallback& cb);
  bool History(const FrHistorySetup& setup, FrResults& out, std::string& err, const FrStepCallback& cb);

  bool NewtonStatic(const VectorXd& p, int& iters);

  // The line search on a Newton step (FrAnalysis.h): g0 = du . R(0) > 0 and
  // g1 = du . R(1) (NaN where the full step's trial failed); gAt(s) gives
  // du . R(s) (NaN where an element refuses). s is the step's share to take;
  // false when no share of it evaluates.
  template <class G>
  bool LineSearch(double g0, double g1, G&& gAt, double& s) {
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
  static constexpr double kLineSearchSlack = 0.8;
  static constexpr int kEventTries = 8;
  static constexpr int kMaxSegments = 200;
  static constexpr int kLineSearchSteps = 8;
};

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
  const Eigen::SimplicialLDLT<SpMat, Eigen::Upper, Eigen::NaturalOrdering<int>>* f = nullptr;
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
  const SpMat* m = nullptr;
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

// ---- gravity -----------------------------------------------------------------

// Newton from the committed u to equilibrium with p (elements already in
// their step); false, reverted, when it does not converge.
bool FrAnalysis::Impl::NewtonStatic(const VectorXd& p, int& iters) {
  work = u;   // the committed state
  double g0 = 0;
  for (int it = 0; it <= opt.nMaxIterations; ++it) {
    bool ok = Evaluate(u, true);
    if (it > 0) {
      // The line search along the last step (FrAnalysis.h).
      const VectorXd base = u - du;
      auto gAt = [&](double sh) {
        u = base + sh * du;
        if (!Evaluate(u, false)) return std::nan("");
        return du.dot(p - fInt);
      };
      const double g1 = ok ? du.dot(p - fInt) : std::nan("");
      double sh = 1.0;
      if (!LineSearch(g0, g1, gAt, sh)) break;
      if (sh != 1.0) {
        u = base + sh * du;
        ok = Evaluate(u, true);
      }
    }
    if (!ok) break;
    r = p - fInt;
    const double F = std::max({InfNorm(p), InfNorm(fInt), 1e-300});
    if (InfNorm(r) <= opt.dTolResidual * F) {
      iters = it;
      return true;
    }
    if (GiveUp(r, it, it > 0 ? &du : nullptr)) break;
    int where = -1;
    if (!Factorize(where)) {
      strFail = "the tangent is singular at " + (where >= 0 ? dm.DofName(where) : std::string("?"));
      break;
    }
    du = ldlt.solve(r);
    g0 = du.dot(r);
    u += du;
  }
  iters = opt.nMaxIterations;
  u = work;
  Revert();
  return false;
}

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
      if (!NewtonStatic(lt * pG, it)) {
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
    if (!Record(st, pNow, nullptr, err)) {
      err = "gravity: step " + std::to_string(k) + ": " + err;
      return false;
    }
    out.steps.push_back(std::move(st));
    if (cb) cb(FrStepInfo{out.kind, (int)out.steps.size() - 1, out.steps.back()});
  }
  nStage = 1;
  return true;
}

// ---- pushover ----------------------------------------------------------------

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
  VectorXd pNow(n), a(n), b(n), ut(n), stepU(n);
  double alphaLast = 0;
  auto record = [&](int k, int iters, int cuts) {
    FrStepResult st;
    st.dLambda = lam;
    st.dControl = t.dot(u);
    st.nIterations = iters;
    st.nCuts = cuts;
    const VectorXd pf = pGFull + lam * pRefFull;
    if (!Record(st, pf, nullptr, err)) {
      err = "pushover: step " + std::to_string(k) + ": " + err;
      return false;
    }
    out.steps.push_back(std::move(st));
    if (cb) cb(FrStepInfo{out.kind, (int)out.steps.size() - 1, out.steps.back()});
    return true;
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
  // Newton from the committed state to the control cTo: true with ut, lt
  // where it converged (the elements hold that trial).
  double lt = 0;
  auto solveTo = [&](double cTo, int& itOut) {
    ut = u;
    lt = lam;
    double g0 = 0, dl = 0;   // the last step's du . R(0) and d_lambda (du in `step`)
    for (int it = 0; it <= opt.nMaxIterations; ++it) {
      bool ok = Evaluate(ut, true);
      if (it > 0) {
        // The line search along the last step: R(s) = r(s) + alpha t (delta0 - t' ds)
        // with t' du = delta0, so g(s) = du . r(s) + alpha delta0^2 (1 - s).
        const double d0 = t.dot(stepU), pen = alphaLast * d0 * d0;
        const VectorXd baseU = ut - stepU;
        const double baseL = lt - dl;
        auto gAt = [&](double sh) {
          ut = baseU + sh * stepU;
          lt = baseL + sh * dl;
          if (!Evaluate(ut, false)) return std::nan("");
          return stepU.dot(pG + lt * pRef - fInt) + pen * (1.0 - sh);
        };
        const double g1 = ok ? stepU.dot(pG + lt * pRef - fInt) : std::nan("");
        double sh = 1.0;
        if (!LineSearch(g0, g1, gAt, sh)) break;
        if (sh != 1.0) {
          ut = baseU + sh * stepU;
          lt = baseL + sh * dl;
          ok = Evaluate(ut, true);
        }
      }
      if (!ok) break;
      pNow = pG + lt * pRef;
      r = pNow - fInt;
      const double delta = cTo - t.dot(ut);
      const double F = std::max({InfNorm(pNow), InfNorm(fInt), 1e-300});
      if (it > 0 && InfNorm(r) <= opt.dTolResidual * F && std::abs(delta) <= ctol) {
        itOut = it;
        return true;
      }
      if (GiveUp(r, it, it > 0 ? &stepU : nullptr)) break;
      double alpha = alpha0;
      for (int sl : pat.DiagonalSlots()) alpha = std::max(alpha, std::abs(K.valuePtr()[sl]));
      alpha *= 2;
      for (size_t q = 0; q < tSlots.size(); ++q) K.valuePtr()[tSlots[q]] += alpha * tVals[q];
      int where = -1;
      if (!Factorize(where)) {
        strFail = "the tangent is singular at " + (where >= 0 ? dm.DofName(where) : std::string("?"));
        break;
      }
      work = r + (alpha * delta) * t;
      a = ldlt.solve(work);
      b = ldlt.solve(pRef);
      const double tb = t.dot(b);
      if (!(std::abs(tb) > 0) || !std::isfinite(tb)) {
        strFail = "the lateral pattern no longer moves " + ctlName;
        break;
      }
      dl = (delta - t.dot(a)) / tb;
      stepU = a + dl * b;
      g0 = stepU.dot(r) + alpha * delta * delta;
      alphaLast = alpha;
      ut += stepU;
      lt += dl;
    }
    itOut = opt.nMaxIterations;
    return false;
  };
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
          const bool ok = solveTo(target, it);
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
        u = ut;
        lam = lt;
        Commit();
        if (!bTaken && target == cTo) return true;
      }
      strFail = "more than " + std::to_string(kMaxSegments) + " drops of strength in one part of a step";
      return false;
    };
    if (!Substeps(attempt, cuts, iters)) {
      err = "pushover: step " + std::to_string(k) + " (control " + Num(cEnd) + " m) does not converge when halved " +
            std::to_string(opt.nMaxHalvings) + " times (at control " + Num(t.dot(u)) + " m, factor " + Num(lam) +
            "): " + strFail;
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

// ---- history -------------------------------------------------------------------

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
  VectorXd ut(n), vt(n), at(n), Ma(n), Cv(n), CvPrev(n), fPrev(n), pStat(n);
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
    if (!Record(st, pGFull, &dyn, err)) {
      err = "history: step " + std::to_string(k) + " (t = " + Num(tNow) + " s): " + err;
      return false;
    }
    out.steps.push_back(std::move(st));
    if (cb) cb(FrStepInfo{out.kind, (int)out.steps.size() - 1, out.steps.back()});
    return true;
  };
  if (!record(0, 0, 0)) return false;
  nStage = 2;
  for (size_t k = 1; k < T.size(); ++k) {
    const double t0 = T[k - 1], t1 = T[k];
    int cuts = 0, iters = 0;
    auto attempt = [&](double, double fb, int& itOut) {
      const double tTo = (fb >= 1.0) ? t1 : t0 + (t1 - t0) * fb;
      const double h = tTo - tNow;
      const double agTo = (fb >= 1.0) ? sp.dScale * A[k] : ground(tTo);
      const double c1 = 2 / h, c2 = 4 / (h * h), c3 = 4 / h;
      BeginStep();
      ut = u;
      pStat = pG - agTo * L;
      for (int it = 0; it <= opt.nMaxIterations; ++it) {
        du = ut - u;
        vt = c1 * du - v;
        at = c2 * du - c3 * v - acc;
        if (!Evaluate(ut, true)) break;
        Ma.noalias() = M.selfadjointView<Eigen::Upper>() * at;
        Cv.noalias() = C.selfadjointView<Eigen::Upper>() * vt;
        r = pStat - fInt - Ma - Cv;
        const double F = std::max({InfNorm(pStat), InfNorm(fInt), InfNorm(Ma), InfNorm(Cv), 1e-300});
        if (InfNorm(r) <= opt.dTolResidual * F) {
          // Energies over the sub-step (trapezoidal), then the state.
          eIn += -du.dot(L) * 0.5 * (agNow + agTo);
          eDamp += du.dot(0.5 * (CvPrev + Cv));
          wInt += du.dot(0.5 * (fPrev + fInt));
          wG += du.dot(pG);
          u = ut;
          v = vt;
          acc = at;
          fPrev = fInt;
          CvPrev = Cv;
          tNow = tTo;
          agNow = agTo;
          itOut = it;
          Commit();
          return true;
        }
        if (GiveUp(r, it, it > 0 ? &du : nullptr)) break;
        double* kv = K.valuePtr();
        const double* cv = C.valuePtr();
        const double* mv = M.valuePtr();
        for (Eigen::Index q = 0; q < K.nonZeros(); ++q) kv[q] += c1 * cv[q] + c2 * mv[q];
        int where = -1;
        if (!Factorize(where)) {
          strFail = "the effective stiffness is singular at " + (where >= 0 ? dm.DofName(where) : std::string("?"));
          break;
        }
        du = ldlt.solve(r);
        ut += du;
      }
      itOut = opt.nMaxIterations;
      Revert();
      return false;
    };
    if (!Substeps(attempt, cuts, iters)) {
      err = "history: step " + std::to_string(k) + " (t = " + Num(t1) + " s) does not converge when halved " +
            std::to_string(opt.nMaxHalvings) + " times (at t = " + Num(tNow) + " s): " + strFail;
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

// ---- the public face -------------------------------------------------------

FrAnalysis::FrAnalysis(FrStructure& s, const FrSolveOptions& options) : m(std::make_unique<Impl>(s, options)) {}
FrAnalysis::~FrAnalysis() = default;

bool FrAnalysis::Linear(FrResults& out, std::string& err, const FrStepCallback& cb, const std::vector<int>& patterns) {
  return m->Linear(out, err, cb, patterns);
}
bool FrAnalysis::Modes(int n, FrModes& out, std::string& err) { return m->Modes(n, out, err); }
bool FrAnalysis::Gravity(int pattern, int nSteps, FrResults& out, std::string& err, const FrStepCallback& cb) {
  return m->Gravity(pattern, nSteps, out, err, cb);
}
bool FrAnalysis::Pushover(const FrPushoverSetup& setup, FrResults& out, std::string& err, const FrStepCallback& cb) {
  return m->Pushover(setup, out, err, cb);
}
bool FrAnalysis::History(const FrHistorySetup& setup, FrResults& out, std::string& err, const FrStepCallback& cb) {
  return m->History(setup, out, err, cb);
}
const FrDofMap& FrAnalysis::Dofs() const { return m->dm; }
