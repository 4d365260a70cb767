// The linear time histories by modal superposition: each of the linear
// run's modes integrated under the ground record, the node responses and
// support forces summed from the modes. The solver's own modal-dynamic
// step cannot run on a deck that ties nodes by equations, and the sum of
// the modes is all that step computes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CcxDeck.h"
#include "CcxResults.h"

// One mode as a damped oscillator of unit mass, integrated exactly for an
// excitation that varies linearly between samples (the recurrence of the
// closed-form solution over one step; tools/ccx/README.md): q'' + 2 zeta
// omega q' + omega^2 q = p(t).
struct CcxOscillatorStep {
  double a = 0, b = 0, c = 0, d = 0;       // q[k+1] = a q + b q' + c p[k] + d p[k+1]
  double ad = 0, bd = 0, cd = 0, dd = 0;   // q'[k+1] likewise
  // False for a mode that is not an underdamped oscillator (omega <= 0,
  // zeta outside [0, 1)) or a step not above 0.
  static bool Of(double dOmega, double dZeta, double dt, CcxOscillatorStep& out);
};

// q and q' at the samples of p (p[k] at time k dt), from rest at sample 0
// (p[0] must then be 0 for the state to be rest). Empty for a mode that
// CcxOscillatorStep::Of refuses.
struct CcxModeSeries {
  std::vector<double> q, qd;
};
CcxModeSeries CcxIntegrateMode(double dOmega, double dZeta, double dt, const std::vector<double>& p);

// The damping ratio of every mode in the linear histories.
constexpr double kCcxModalDamping = 0.05;

// The printed output the solver's modal-dynamic step would add to a linear
// run's (the displacements and velocities of the nodes whose mode shapes
// it printed, then the forces at the supports, at each of the record's
// samples after the first, on the solver's clock), computed from the run's
// modes: the modal loads from the deck's history loads (each lumped mass
// times the ground acceleration, against the motion), every mode with
// kCcxModalDamping. FALSE with the reason when the run has no modes, a
// mode is not an oscillator, or a mass lies at a node without a printed
// shape.
BOOL CcxModalHistoryText(const CcxDeck& deck, const CcxDat& linear, int nHistory, std::string& out,
                         CString& strError);
// The same from the lumped masses (deck node -> t) and the number of
// static steps before the modes.
BOOL CcxModalHistoryText(const std::map<int, double>& masses, size_t nStaticSteps, const CcxDat& linear,
                         int nHistory, std::string& out, CString& strError);
