// The one interface of the frame engine's elements: from the trial
// displacements of its nodes, an element gives its resisting forces and its
// tangent; the analysis commits the state of a converged step or reverts to
// the last committed one.
#pragma once

#include <Eigen/Dense>

#include <string>
#include <vector>

struct FrSpanLoad;

// What a hinge component reports at a step (FrBeam's hinges, FrLink's
// nonlinear components): its force, its deformation as its curve measures
// it (the elastic part included: tables show it against the yield
// deformation) and the curve's state there (FrHinge.h, FrHingeState).
struct FrHingeReport {
  int nEnd = 0;          // 0 end i, 1 end j
  int nComp = 0;         // 0 N, 1 Vy, 2 Vz, 3 T, 4 My, 5 Mz (member axes)
  double dForce = 0;
  double dDeformation = 0;
  int nState = 0;
  int nPast = 0;         // 1 past a drop of strength (a FEMA curve's C), 2 failed (its E): FrHingeRule::PastDrop
};

class FrElement {
 public:
  virtual ~FrElement() = default;

  // Node indices into FrStructure::nodes, in the element's order; six
  // degrees of freedom each (ux uy uz rx ry rz, global).
  virtual const std::vector<int>& Nodes() const = 0;

  // u: the trial total displacements of Nodes() from the undeformed state
  // (6 per node, global). Sets f to the resisting forces at those degrees
  // of freedom (global), the element's own loads at their current factor
  // included (so that f = 0 where the loads alone act on a held member),
  // and, when K is given, the tangent. False when the element cannot find
  // a state (a hinge's local iteration fails): the analysis cuts its step.
  virtual bool Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) = 0;
  virtual void Commit() = 0;
  virtual void Revert() = 0;

  // The elastic stiffness (global) at the undeformed state: no geometric
  // stiffness, every hinge on its initial branch. For modes and damping.
  virtual void InitialStiffness(Eigen::MatrixXd& K) const = 0;

  // The element's own loads: set (replacing any) and scaled. The global
  // nodal loads that statically equal them at factor 1 (their resultant,
  // for the analyses' equilibrium check). Elements without loads ignore it.
  virtual void SetLoads(const std::vector<FrSpanLoad>& loads) { (void)loads; }
  virtual void SetLoadFactor(double factor) { (void)factor; }
  virtual void LoadResultant(Eigen::VectorXd& p) const { p.setZero(6 * (Eigen::Index)Nodes().size()); }

  // Geometric stiffness from the axial force (P-Delta) on or off.
  virtual void SetPDelta(bool on) { (void)on; }

  // Called by the analyses at the start of each step, after the last
  // commit: an element updates what it holds fixed within a step (a PMM
  // column's yield moments from its axial force, the drops of strength its
  // hinges have reached).
  virtual void BeginStep() {}

  // Its hinges' drops of strength as events, on or off
  // (FrHingeRule::SetDropEvents), and the least share, over its hinges, of
  // the move from the committed state to the trial at which a hinge passes
  // a drop it has not yet taken (FrHingeRule::DropShare); 1 for none.
  virtual void SetDropEvents(bool on) { (void)on; }
  virtual double DropShare() const { return 1.0; }

  // The hinges' committed state (none for an element without hinges).
  virtual void Hinges(std::vector<FrHingeReport>& out) const { out.clear(); }

  // Whether each hinge's committed force stays within what its curve allows
  // at its deformation (FrHingeRule::BackboneForce, on the deformation's
  // side, within tol of the curve's yield force); false naming the first
  // hinge that does not.
  virtual bool HingesOnCurves(double tol, std::string& why) const {
    (void)tol;
    (void)why;
    return true;
  }

  // Whether its committed state stays within the small rotations its
  // geometric stiffness (P-Delta, when on) is derived for: no member turning
  // across its span by more than `limit` (rad); false naming it where one
  // does. A part of the structure that has become a mechanism under the
  // loads it holds can otherwise balance them on that linear term alone, at
  // moves no structure makes (a beam whose hinges have all failed hanging
  // metres below its ends).
  virtual bool WithinSmallRotations(double limit, std::string& why) const {
    (void)limit;
    (void)why;
    return true;
  }

  // The work its hinges have taken up to the committed state (a beam's: on
  // their own deformations, by each step's trapezoid, FrHingeWork).
  virtual double HingeEnergy() const { return 0.0; }

  // The project model's key of the member, wall, or link it stands for.
  virtual int ModelKey() const { return 0; }
  virtual const char* Kind() const = 0;   // "beam", "shell", "link", "spring"
};
