// The nonlinear analyses of the sample: two pushovers and two
// direct-integration time histories, each run from a deck of its own
// (CcxDeck::WriteNl), the frame members elastic-perfectly-plastic.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "CcxDeck.h"

struct CcxNlCase {
  const char* name;     // the case's name, also its deck's
  bool bPushover;       // else a time history
  int nDir;             // 0 x, 1 y
};

// The four cases in deck order: PO-X, PO-Y, NTHX, NTHY.
std::span<const CcxNlCase> CcxNlCases();
// The indices (0 to 16, CcxFrame::nodes) of a frame member's nodes that
// the nonlinear decks keep: the merged elements' ends and middles, in order
// (element e has nodes 2e, 2e+1 and 2e+2 of the list).
std::vector<int> CcxNlStationNodes();
// The nodes whose section forces the results read: the elastic elements'
// middles (the centre's give the member's forces, the others the fit's
// residual).
std::vector<int> CcxNlForceNodes();
// The gravity of every nonlinear case: the dead load case's loads plus
// kLiveShare times the live load case's (nodal forces and moments, and the
// loads along the spans; those of the frames released at both ends
// `lumped`, applied at their ends by the lever rule).
CcxStaticCase CcxNlGravity(const CcxDeck& deck);
// A static case's share of that gravity: 1 for a dead load case, kLiveShare
// for a live one, 0 for any other and for a case that imposes
// displacements (a support settlement, typed as dead by default, is no
// weight).
double CcxNlGravityShare(const CcxStaticCase& c);
// The horizontal direction a static case's loads push along: 0 x, 1 y, by
// the larger component of their resultant; -1 when the two are equal (no
// horizontal load). The deck's loads are the model's: an earthquake case's
// nodal loads, else its equivalent lateral forces along the direction its
// name gives them (CcxDeck::Build).
int CcxLateralDirection(const CcxStaticCase& c);
// The static earthquake case (type "E") whose loads push along nDir (0 x,
// 1 y), whatever its name; null for none, and null with why naming both
// when two cases push along nDir (why is left as it is otherwise).
const CcxStaticCase* CcxNlLateral(const CcxDeck& deck, int nDir, std::string& why);
// The case of a name; -1 for none.
int CcxNlCaseIndex(const char* name);

struct CcxNlSettings {
  // The elements of each frame member in these decks, as runs of the
  // linear deck's eight: one at each end, plastic, where hinges form; three
  // elastic pairs between. The solver's section forces in a yielded element
  // drift from equilibrium, and so do those of an element next to it; the
  // middle pair, two elements from either end, keeps them (its middle node
  // is kCentreNode). Every Newton iteration solves the whole expanded mesh;
  // a coarser one is what makes the four runs fit the sample's rerun
  // (tools/ccx/README.md).
  static constexpr CcxMergedElement kFrameLayout[] = {
      {0, 1, true}, {1, 2, false}, {3, 2, false}, {5, 2, false}, {7, 1, true}};
  static constexpr int kCentreNode = 8;
  // The plastic materials' hardening: the stress grows by kHardening times
  // the elastic modulus per unit of plastic strain (a straight line to
  // kHardeningStrain, far beyond what the members reach); small enough
  // that a yielded end carries about its hinge's force
  // (CcxNlProbes.h).
  static constexpr double kHardening = 0.001;
  static constexpr double kHardeningStrain = 1.0;
  // Pushover: gravity (dead and half the live load), then the linear
  // earthquake case's lateral pattern times a load factor that grows to
  // kPushoverFactor in kPushoverIncrements equal output steps (on the
  // sample about 0.11 of the seismic weight along X at the end).
  static constexpr int kPushoverIncrements = 20;
  static constexpr double kPushoverFactor = 1.25;
  static constexpr double kLiveShare = 0.5;
  // Time histories: the linear histories' ground motion times kHistoryScale,
  // direct integration up to kHistoryDuration (the record's strong part and
  // one first period after it), output every kHistoryStep (the record's own
  // step); the solver's own increments are at most that long and shorter
  // where members yield (tools/ccx/README.md).
  static constexpr double kHistoryScale = 4.0;
  static constexpr double kHistoryStep = 0.02;
  static constexpr double kHistoryDuration = 5.8;
  static int HistorySteps() { return (int)(kHistoryDuration / kHistoryStep + 0.5); }
  // A history runs as a chain of stretches of kStretchSteps output steps,
  // each a step of the deck: the solver writes its restart record (the
  // displacements, velocities, stresses and plastic state) at the end of
  // every step, so a run that is ended continues from its last finished
  // stretch (tools/ccx/rerun.py). At a step's start the solver computes
  // the accelerations afresh from the out-of-balance forces, with a
  // stiffness term that grows with the square of the step's first
  // increment to steady the members' inner nodes, which carry no mass; a
  // stretch after the first therefore starts at the record's step and the
  // solver cuts it back from there where it must. Each boundary costs some
  // record steps' work; longer stretches cost less and lose more when a
  // run is ended.
  static constexpr int kStretchSteps = 58;
  static int HistoryStretches() { return (HistorySteps() + kStretchSteps - 1) / kStretchSteps; }
  // The solver's automatic increments, bounded: a run that needs more
  // (cut back again and again where it does not converge) stops there and
  // keeps the output steps it reached.
  static constexpr int kPushoverMaxIncrements = 100;
  static constexpr int kHistoryMaxIncrements = 1000;
  // The shortest increment a history may cut back to before it stops.
  static constexpr double kHistoryMinIncrement = 1e-8;
  // Damping ratio at the first two periods; the integrator's numerical
  // damping parameter (Hilber-Hughes-Taylor alpha, the strongest of its
  // range down to -1/3: its damping grows with the cube of the step over
  // the period, so it calms the short modes of members whose ends have
  // yielded, with which the histories stopped at -0.05, and leaves the
  // building's first modes practically undamped).
  static constexpr double kDamping = 0.05;
  static constexpr double kIntegratorAlpha = -0.3;
};

// The plastic twin of a frame material at a yield stress (kN/m^2): its
// name, and its *PLASTIC card with the decks' hardening.
std::string CcxNlPlasticMaterial(const std::string& name, double sigmaY);
std::string CcxNlPlasticCard(double sigmaY, double E);

// A period to four significant digits, as the deck takes it: the deck
// then follows from the stored modes as from the solver's printed ones.
double CcxNlRoundPeriod(double t);
// The first two periods (s, CcxNlRoundPeriod) of the modes in a linear run's printed output
// (path); false with the reason when it cannot be read or has fewer.
bool CcxNlPeriods(const char* model, const char* dat, double periods[2], std::string& why);
