// FrAnalysis' state and its shared mechanics (FrAnalysis.cpp): the system
// each analysis assembles and solves, the one Newton iteration, the
// sub-stepping, the recording and its checks. The analyses have a file
// each: FrLinear.cpp (linear cases, modes), FrGravity.cpp, FrPushover.cpp,
// FrHistory.cpp. Private to the engine's analyses.
#pragma once

#include <Eigen/SparseCholesky>

#include <functional>
#include <string>
#include <vector>

#include "FrAnalysis.h"

struct FrAnalysis::Impl {
  using MatrixXd = Eigen::MatrixXd;
  using VectorXd = Eigen::VectorXd;
  using SpMat = Eigen::SparseMatrix<double>;
  using Ldlt = Eigen::SimplicialLDLT<SpMat, Eigen::Upper, Eigen::NaturalOrdering<int>>;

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
  Ldlt ldlt;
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
  std::string strWhere;      // the place it names (FrStop::strPlace)
  bool bGaveWay = false;     // Record's last refusal: a hinge beyond its curve, a member past small rotations
  std::vector<FrStopHinge> pastHinges;   // the member hinges past C or E at the last recorded step
  int nRecorded = 0;         // the steps the analysis under way has recorded (Keep)

  // ---- preparation (once per structure) ---------------------------------

  bool Prepare(std::string& err);
  void Restrict();
  // The pattern (with the extra group, if any) and its constant matrices.
  void BuildPattern();
  static void Scatter(const MatrixXd& Kf, const std::vector<int>& slots, double* values);
  void AssembleK0();
  std::string ElementName(int e) const;
  // An element as a stop names it: "member <key>" (a beam), else "<kind> <key>".
  std::string Place(int e) const;
  void Fail(const std::string& why, const std::string& where) {
    strFail = why;
    strWhere = where;
  }

  // ---- evaluation ---------------------------------------------------------

  // The elements' forces (and tangent) at free displacements x: fInt and,
  // with wantK, K's values. False when an element refuses.
  bool Evaluate(const VectorXd& x, bool wantK);
  // Factorises K; false with the degree of freedom where a pivot vanished.
  // A matrix equal to the one factorised last (an elastic step's, bit for
  // bit) keeps that factorisation.
  bool Factorize(int& where);
  // K0 factorised (into K's place): false, naming what nothing holds.
  bool CheckHeld(std::string& err, const char* what);

  void SetPDelta(bool on) {
    for (auto& e : s.elements) e->SetPDelta(on);
  }
  void BeginStep() {
    for (auto& e : s.elements) e->BeginStep();
  }
  void Commit() {
    for (auto& e : s.elements) e->Commit();
  }
  void Revert() {
    for (auto& e : s.elements) e->Revert();
  }
  double DropShare() const;
  // No analysis before: unloaded and undeformed.
  void StartAtRest();
  void ClearLoads();
  // A pattern's element loads set at factor f; its nodal loads (full, free).
  void SetPattern(int p, double f, VectorXd& pFull, VectorXd& pFree);
  void NodalLoads(int p, VectorXd& pFull, VectorXd& pFree) const;
  void SetLoadFactor(double f);

  std::string ResidualWhere(const VectorXd& res) const;
  // Whether a Newton iteration that has not converged must give up: its
  // residual not finite, or its iterations spent (strFail says which). The
  // last step solved (before its line search), where given, is named by its
  // largest move: a part of the structure that has become a mechanism under
  // the loads it holds (a beam whose hinges can no longer carry its floor, a
  // column line buckling past its squash load) shows there as a move far
  // beyond the step's own size, at the place that runs away.
  bool GiveUp(const VectorXd& res, int it, const VectorXd* lastStep = nullptr);

  // ---- the Newton iteration -----------------------------------------------

  // What a nonlinear analysis solves, for the one Newton iteration (Newton):
  // its trial state, residual, the terms it adds to the tangent and its
  // step. Calls come in the order Newton makes them.
  struct NewtonProblem {
    virtual ~NewtonProblem() = default;
    // The elements' forces (and tangent, K) at the trial state.
    virtual bool Trial(bool wantK) = 0;
    // Fills r at the trial state (Trial's forces); true when it balances.
    virtual bool Converged(int it) = 0;
    // What the last step moved (GiveUp names its largest move).
    virtual const VectorXd* LastStep() = 0;
    // K (the elements' tangent) made the matrix the step is solved with.
    virtual void Tangent() {}
    // After K is factorised: the step from r, added to the trial state;
    // g0 = step . R(0) for the line search. False (strFail) when there is none.
    virtual bool Solve(double& g0) = 0;
    // The line search (Newton): whether the problem takes one; at each
    // iteration after the first, Mark() notes where the last step started,
    // MoveTo(s) puts the trial at the share s of it, Slope(s) gives
    // step . R(s) at that trial.
    virtual bool Searched() const { return false; }
    virtual void Mark() {}
    virtual void MoveTo(double) {}
    virtual double Slope(double) { return 0; }
    // Names the matrix in the message when it is singular.
    virtual const char* MatrixName() const { return "the tangent"; }
  };
  // Newton from the problem's trial state: true with the iterations taken;
  // false (strFail) when it does not converge. The elements hold the last
  // trial; the caller reverts.
  bool Newton(NewtonProblem& p, int& iters);
  // The problems, each in its analysis' file.
  struct StaticProblem;
  struct PushProblem;
  struct HistoryProblem;
  // The line search on a Newton step: g0 = du . R(0) > 0 and g1 = du . R(1)
  // (NaN where the full step's trial failed); gAt(s) gives du . R(s) (NaN
  // where an element refuses). s is the step's share to take; false when no
  // share of it evaluates.
  bool LineSearch(double g0, double g1, const std::function<double(double)>& gAt, double& s);

  // ---- recording and checks ------------------------------------------------

  struct Dynamic {
    const VectorXd* v = nullptr;   // relative velocities (free)
    const VectorXd* w = nullptr;   // those the damping's stiffness part acts on (free)
    const VectorXd* a = nullptr;   // relative accelerations (free)
    double ag = 0;
    int dir = 0;
    double a0 = 0, a1 = 0;
  };
  // Reactions and checks at the converged state (items hold their forces
  // there); fills st. pFull: the nodal loads applied.
  // bGaveWay tells a refusal of the structure's state from one of the
  // engine's (equilibrium, the links' balance).
  bool Record(FrStepResult& st, const VectorXd& pFull, const Dynamic* dyn, std::string& err);
  // The analysis gave way (err its message, strWhere the place): it ends
  // at its last recorded step (FrStop), if it recorded any.
  void Stop(FrResults& out, const std::string& err);
  // Records a converged step of a nonlinear analysis and keeps it (out,
  // every step or the last as opt.bKeepSteps says, then the callback); on a
  // refusal err is prefixed by label and, where the structure gave way, the
  // analysis' stop is set.
  bool Keep(FrStepResult& st, const VectorXd& pFull, const Dynamic* dyn, const std::string& label, FrResults& out,
            const FrStepCallback& cb, std::string& err);

  // ---- sub-stepping --------------------------------------------------------

  // Advances from 0 to 1 of a step: tryStep(from, to, iterations) attempts a
  // part (and commits it, or reverts); halves down to 1/2^nMaxHalvings.
  bool Substeps(const std::function<bool(double, double, int&)>& tryStep, int& cuts, int& iters);
  std::string CutNote(const char* what, int step, const std::string& where, int cuts) const;

  // ---- the analyses (a file each) --------------------------------------------

  bool Linear(FrResults& out, std::string& err, const FrStepCallback& cb, const std::vector<int>& which);
  bool Modes(int nModes, FrModes& out, std::string& err);
  bool Gravity(int pattern, int nSteps, FrResults& out, std::string& err, const FrStepCallback& cb);
  bool Pushover(const FrPushoverSetup& setup, FrResults& out, std::string& err, const FrStepCallback& cb);
  bool History(const FrHistorySetup& setup, FrResults& out, std::string& err, const FrStepCallback& cb);

  // ---- small helpers ----------------------------------------------------------

  static std::string Num(double v);
  static double InfNorm(const VectorXd& v) { return v.size() ? v.cwiseAbs().maxCoeff() : 0.0; }
  static int ArgMaxAbs(const VectorXd& v);

  static constexpr double kLineSearchSlack = 0.8;
  static constexpr int kLineSearchSteps = 8;
};
