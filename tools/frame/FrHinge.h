// Hinge rules of the frame engine: a uniaxial force-deformation law, from a
// trial deformation to the force and its tangent, committed or reverted with
// the analysis' step. The deformation is the one the hinge's curve
// measures (its elastic part included), so the rule's initial stiffness is
// the curve's first slope; a member puts the rule in series with its
// elastic span (FrBeam.h says how).
#pragma once

#include <memory>
#include <string>
#include <vector>

// Where the committed deformation lies on the backbone, by the curve's
// points: before the first yield point, between it and the next, ... A FEMA
// curve's states: 0 A-B, 1 B-C, 2 C-D (the drop), 3 D-E (the residual),
// 4 past E (no strength).
using FrHingeState = int;

// One side of a backbone: points after the origin with increasing
// deformation (> 0) and forces (>= 0, the negative side as magnitudes),
// then the slope after the last point (ratio to the initial stiffness), or
// no strength past the last point (a FEMA curve past E).
struct FrBackbone {
  struct Point {
    double d = 0, f = 0;
  };
  std::vector<Point> points;
  double dSlopeAfter = 0.0;        // tangent past the last point / initial stiffness
  bool bFailsAfter = false;        // the force falls to 0 past the last point
  int nYieldPoint = 0;             // index of the yield point in points
};

enum class FrHysteresis {
  kElasticUnload,   // pushovers: unloads parallel to the initial stiffness
  kKinematic,       // steel: kinematic bilinear
  kTakeda,          // concrete: degrading trilinear
};

class FrHingeRule {
 public:
  virtual ~FrHingeRule() = default;
  virtual std::unique_ptr<FrHingeRule> Clone() const = 0;

  virtual void SetTrial(double d) = 0;
  virtual double Force() const = 0;
  virtual double Tangent() const = 0;
  virtual double Deformation() const = 0;
  virtual void Commit() = 0;
  virtual void Revert() = 0;

  virtual double InitialStiffness() const = 0;
  // The yield force and deformation of a side (+1 / -1), as scaled (magnitudes).
  virtual double YieldForce(int side) const = 0;
  virtual double YieldDeformation(int side) const = 0;
  virtual FrHingeState State() const = 0;
  // The backbone's force at deformation d (the committed scale): what the
  // curve allows there, for the checks.
  virtual double BackboneForce(double d) const = 0;
  // The largest force the curve allows on a side (+1 / -1, a magnitude) in
  // the committed state: the backbone's at the largest deformation reached
  // on that side, the committed one or the yield deformation, whichever is
  // largest. A hysteretic rule's force may pass the backbone's at its
  // present deformation (reversed past a plastic deformation), never this.
  virtual double AllowedForce(int side) const {
    const double d = Deformation();
    return std::abs(BackboneForce(side * std::abs(d)));
  }
  // Energy dissipated up to the committed state.
  virtual double Dissipated() const = 0;
  // Where the committed state stands against the curve's drops of
  // strength: 0 short of them, 1 past the start of a drop (a FEMA curve's
  // C), 2 failed past the last point of a failing side (its E). A curve
  // without a drop or a failure (bilinear, trilinear) stays at 0.
  virtual int PastDrop() const { return 0; }

  // Drops of strength as events (kElasticUnload, for a pushover; FrHinge.cpp
  // says how), off until set: the share of the move from the committed to
  // the trial deformation at which the trial passes a drop it has not yet
  // taken (1 for none), and BeginStep(), which takes the drops the
  // committed state has reached.
  virtual void SetDropEvents(bool on) { (void)on; }
  virtual double DropShare() const { return 1.0; }
  virtual void BeginStep() {}

  // Scales every force of the curve by s (> 0) at the same initial
  // stiffness (so deformations of the points before yield scale too): a
  // PMM column's yield moment at its axial force. Applied between steps.
  virtual void SetStrengthScale(double s) { (void)s; }
};

// The work a hinge takes on its own deformation s = d - F/k0 (the part in
// series with the member, k0 the slope it unloads at), as the histories
// integrate the internal forces: the trapezoid over each committed step,
// from the state the step started at. The internal work less this is the
// elastic part's, which the trapezoid takes exactly, so that it is the
// energy the member stores. (Dissipated() walks the curve exactly; where a
// step crosses a yield point the two differ by the trapezoid's error there,
// and the internal work less Dissipated() could go below zero.)
struct FrHingeWork {
  double dWork = 0;
  double s = 0, f = 0;   // at the step's start
  void Start(double sNow, double fNow) {
    s = sNow;
    f = fNow;
  }
  void Commit(double sNew, double fNew) {
    dWork += 0.5 * (f + fNew) * (sNew - s);
    Start(sNew, fNew);
  }
};

// A rule from its two sides; null with the reason (a side whose points go
// back where they must rise, a first slope of zero, ...).
std::unique_ptr<FrHingeRule> FrMakeHingeRule(const FrBackbone& pos, const FrBackbone& neg, FrHysteresis h,
                                             std::string& why);

// A PMM column's yield moment at axial force N: Mp (1 - (N/Ny)^2), 0 at or past Ny.
double FrPmmMoment(double Mp, double N, double Ny);
