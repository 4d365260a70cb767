// The frame engine's analyses on an FrStructure: linear static cases,
// modes, nonlinear gravity, a pushover and a history from the gravity state.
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
// tangent is assembled and factorised every iteration.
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
//
// Nonlinear analyses switch every element's P-Delta on (SetPDelta(true)).
// Gravity: the pattern (nodal loads and the elements' own loads, through
// SetLoadFactor) by Newton under load control in even steps from 0 to 1.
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
//
// An FrAnalysis runs on one structure; elements keep their state, so a
// pushover or a history may follow one gravity analysis (or none), and one
// of them only: build the structure again for another.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrDofMap.h"
#include "FrModel.h"
#include "FrResults.h"

struct FrSolveOptions {
  int nMaxIterations = 30;         // Newton iterations of a (sub-)step
  double dTolResidual = 1e-8;      // |r|_inf against the largest force
  int nMaxHalvings = 10;           // the floor: a step's 1/2^n
  double dEquilibriumTol = 1e-6;   // global equilibrium and the links' balance, relative
  double dEnergyTol = 0.01;        // a history's energy balance, relative
  bool bKeepNodes = true;          // record every node's vectors (else reactions and scalars only)
};

struct FrPushoverSetup {
  int nPattern = -1;      // the lateral pattern (nodal forces only), index into FrStructure::patterns
  int nNode = -1;         // the control node (index)
  int nComp = 0;          // 0 ux, 1 uy
  double dTarget = 0;     // the control displacement to reach, from the undeformed state (m)
  int nSteps = 50;
};

struct FrGroundRecord {
  std::vector<double> t;   // s, increasing (equal steps or not)
  std::vector<double> a;   // m/s², as recorded (scaled by FrHistorySetup::dScale)
};

struct FrHistorySetup {
  FrGroundRecord record;
  int nDirection = 0;      // 0 X, 1 Y
  double dScale = 1.0;
  double dZeta = 0.05;     // damping ratio at the two periods
  double dT1 = 1.0, dT2 = 0.2;   // s
};

struct FrStepInfo {
  FrAnalysisKind kind;
  int nStep;                   // index into FrResults::steps
  const FrStepResult& step;    // recorded, the elements committed there
};
using FrStepCallback = std::function<void(const FrStepInfo&)>;

class FrAnalysis {
 public:
  explicit FrAnalysis(FrStructure& s, const FrSolveOptions& options = FrSolveOptions());
  ~FrAnalysis();
  FrAnalysis(const FrAnalysis&) = delete;
  FrAnalysis& operator=(const FrAnalysis&) = delete;

  // Each returns false with a one-line reason; out keeps what was recorded.
  // Linear: the patterns listed (indices into FrStructure::patterns), every
  // one when none are; a step per case.
  bool Linear(FrResults& out, std::string& err, const FrStepCallback& cb = {}, const std::vector<int>& patterns = {});
  bool Modes(int n, FrModes& out, std::string& err);
  bool Gravity(int pattern, int nSteps, FrResults& out, std::string& err, const FrStepCallback& cb = {});
  bool Pushover(const FrPushoverSetup& setup, FrResults& out, std::string& err, const FrStepCallback& cb = {});
  bool History(const FrHistorySetup& setup, FrResults& out, std::string& err, const FrStepCallback& cb = {});

  // The numbering (valid after the first analysis' start).
  const FrDofMap& Dofs() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};
