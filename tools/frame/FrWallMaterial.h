// Uniaxial material laws for the cells of a reinforced-concrete wall: a
// nonlinear shell membrane keeps one law per direction per Gauss point and
// asks it, from a trial total strain, for the stress and its tangent,
// committed or reverted with the analysis' step (as a hinge rule does,
// FrHinge.h). Tension is positive for the concrete and the steel; the shear
// law is the same on both sides. Units are the caller's (one set for
// stresses and moduli).
//
// Every law. The trial moves from the committed state to the trial strain
// in one direction, so the trial state is a function of the two, whatever
// trials came before. The tangent is the consistent d stress / d strain: the
// slope of the branch the trial is on; at a trial exactly on a corner, the
// slope of the branch past it in the direction of the move from the committed
// strain; a trial at the committed strain keeps the direction of the move
// that led there (a law at rest gives its initial tangent). SetTrial neither
// allocates nor returns NaN for a finite strain.
//
// Concrete (fck, eps0, eps_cu, ftk as magnitudes; E the modulus in tension).
// Backbone in compression, r = -eps / eps0: the parabola -fck (2r - r^2) up
// to r = 1, then the plateau -fck up to eps = -eps_cu. Past -eps_cu the
// concrete is crushed: no stress at any strain from then on, tension
// included (tangent 0). E0 = 2 fck / eps0, the parabola's initial tangent, is
// InitialTangent(). The most compressive strain reached, eps_min (0 at rest),
// at sigma_min on the backbone, fixes the plastic strain
// eps_p = eps_min - sigma_min / E0 (-eps0 r^2 / 2 on the parabola,
// eps_min + eps0 / 2 on the plateau; 0 before any compression). Below eps_p
// unloading and reloading run on the line E0 (eps - eps_p) down to eps_min,
// then on the backbone (eps_min follows). Above eps_p, concrete not yet
// cracked holds E (eps - eps_p) up to ftk at eps_p + ftk / E; past that it
// is cracked: no stress above eps_p from then on (tangent 0), while below
// eps_p the crack has closed and compression runs as before.
//
// Steel (fy, Es, the hardening ratio b; the bar's stress: the membrane
// multiplies it by the ratio of steel). Kinematic bilinear: with
// Esh = b Es, the stress off the hardening line, u = sigma - Esh eps, stays
// within +-fy (1 - b); inside, u moves at Es - Esh with the strain (the
// stress at Es); at a bound it stays there (the stress at Esh). So the bar
// yields first at +-fy, eps = +-fy / Es, and the elastic range, 2 fy wide,
// moves with the plastic strain. u, bounded, is the state, so no stress
// overflows into it: a strain so large that Esh eps passes a double's range
// gives an infinite stress, never NaN.
//
// Shear (tau1 at gamma1; optionally a second branch to tau2 >= tau1 at
// gamma2 > gamma1). Backbone B, the same on both sides: G1 = tau1 / gamma1
// up to gamma1, then the straight line to (gamma2, tau2) and tau2 past it;
// without the second branch, tau1 past gamma1. Each side keeps its largest
// excursion g (never less than gamma1, so the first branch is elastic,
// origin-oriented). Between the origin and g the stress lies on the secant
// through the origin and (g, B(g)); past g it follows the backbone, and g
// follows. So unloading from past gamma1 runs toward the origin along the
// secant of that side's largest excursion, and reloading runs from the
// origin toward the largest excursion of the side it goes to: no residual
// strain. A second branch steeper than the first is refused: the secants
// would lie above the backbone and the law would give back energy.
//
// Refused (null and one line): a value not positive or not finite (b: not
// in [0, 1)), eps_cu < eps0, gamma2 <= gamma1, tau2 < tau1, a second branch
// steeper than the first, an initial tangent (2 fck / eps0, tau1 / gamma1)
// past a double's range.
#pragma once

#include <memory>
#include <string>

class FrWallLaw {   // stress from strain, uniaxial, with history
 public:
  virtual ~FrWallLaw() = default;
  virtual std::unique_ptr<FrWallLaw> Clone() const = 0;
  virtual void SetTrial(double strain) = 0;   // total strain
  virtual double Stress() const = 0;          // trial
  virtual double Tangent() const = 0;         // trial, consistent d stress / d strain
  virtual double Strain() const = 0;          // trial
  virtual void Commit() = 0;
  virtual void Revert() = 0;
  virtual double InitialTangent() const = 0;
};

struct FrWallConcrete {
  double fck = 0;     // compressive strength (> 0, a magnitude)
  double eps0 = 0;    // strain at fck (> 0, a magnitude)
  double epsCu = 0;   // strain at which it crushes (>= eps0, a magnitude)
  double ftk = 0;     // tensile strength (> 0)
  double E = 0;       // modulus in tension (> 0)
};

struct FrWallSteel {
  double fy = 0;      // yield stress (> 0)
  double Es = 0;      // modulus (> 0)
  double b = 0.01;    // hardening modulus / Es, in [0, 1)
};

struct FrWallShear {
  double tau1 = 0, gamma1 = 0;   // end of the first branch (> 0)
  double tau2 = 0, gamma2 = 0;   // end of the second branch; both 0: none
};

std::unique_ptr<FrWallLaw> FrMakeConcreteLaw(const FrWallConcrete& d, std::string& why);
std::unique_ptr<FrWallLaw> FrMakeSteelLaw(const FrWallSteel& d, std::string& why);
std::unique_ptr<FrWallLaw> FrMakeShearLaw(const FrWallShear& d, std::string& why);
