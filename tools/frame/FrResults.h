// What the frame engine's analyses record, in memory, and its text form.
//
// Per recorded step: every node's displacements (6 per node, global, from
// the undeformed state); in a history also the velocities and accelerations
// relative to the ground (the absolute ones are the relative ones plus the
// ground's acceleration along the record's direction: AbsoluteAcceleration);
// the reaction of every support (the whole force the ground gives the node
// through the support and its springs, global and in the support's axes);
// the load factor, control displacement or time; Newton's iterations and
// the halvings the step needed. Elements' states are read through the
// elements by the analyses' callback at each recorded step.
//
// Text layout (FrResultsText): one record a line, fields separated by one
// space, every real as printf "%.7e" (FrAppendReal: a negative zero written
// as zero), so that a rerun writes the same bytes. Eight significant digits
// are what the results tool's checks need: it holds a wall panel's cuts to
// its cells' recorded forces within 1e-6 of their scale, which the sample's
// runs miss at seven. The nodes' lines hold the nodes asked
// for (zyn-frame: the project model's, not the points the wall mesh adds),
// all where none are named:
//
//   zyn-frame results 1
//   analysis <linear|gravity|pushover|history> "<name>"
//   nodes <N> supports <S> steps <K>          (N: the nodes written)
//   direction <X|Y>                           (history only)
//   note <text>                               (each note, in order)
//   step <k> case "<name>" lambda <r> control <r> time <r> ground <r> iterations <i> cuts <i>
//   u <node id> <ux> <uy> <uz> <rx> <ry> <rz>  (each node written, in the model's order)
//   v <node id> <6 reals>                     (history: relative velocities)
//   a <node id> <6 reals>                     (history: relative accelerations; the absolute
//                                              ones add the step's ground along the direction)
//   r <node id> global <6 reals> local <6 reals>   (every support, in order)
//   ... (the next step)
//   stop step <k> place "<text>" reason "<message>"   (an analysis that gave way; FrStop)
//   stophinge <member key> <end 0|1> <component 0-5> <C|E>   (each, after its stop line)
//   energy input <r> kinetic <r> damping <r> internal <r> hinge <r> strain <r> balance <r>   (history run to its end)
//   end
//
// An analysis that ran to its end writes no stop line. One that gave way
// (FrStop) ends at its last converged step k (the "step k" above, the last
// written): "place" names where it gave way as the message does, "member
// <model key>" (a beam; another element "<shell|link|spring> <model key>")
// or "node <id> <ux|uy|uz|rx|ry|rz>", empty where the message names no
// place; "reason" is the engine's one-line message. Neither holds a double
// quote (written as a single one). Then one stophinge line per member hinge
// past its curve's C or E at step k, in the elements' and each member's
// hinges' order: the member's model key, the end (0 i, 1 j), the component
// (0 N, 1 Vy, 2 Vz, 3 T, 4 My, 5 Mz, member axes) and C (past the start of a
// drop of strength: a FEMA curve's C to E) or E (failed past the curve's
// last point). Curves without a drop or a failure (bilinear, trilinear)
// never stand past C or E.
//
// Modes (FrModesText):
//
//   zyn-frame modes 1
//   modes <n> nodes <N> mass X <r> Y <r>
//   mode <k> period <r> frequency <r> omega <r> gammaX <r> massX <r> ratioX <r> gammaY <r> massY <r> ratioY <r>
//   phi <node id> <6 reals>                   (every node, mass-normalised shape)
//   end
#pragma once

#include <Eigen/Dense>

#include <optional>
#include <string>
#include <vector>

#include "FrModel.h"

enum class FrAnalysisKind { kLinear, kGravity, kPushover, kHistory };

struct FrReaction {
  int nSupport = 0;        // index into FrStructure::supports
  int nNode = 0;           // its node index
  FrDofs6 global{};        // kN, kN·m: the ground's force on the node, global axes
  FrDofs6 local{};         // the same in the support's axes
};

struct FrStepResult {
  std::string strCase;     // a linear case: its pattern's name
  double dLambda = 0;      // gravity: the pattern's factor; pushover: the lateral pattern's factor
  double dControl = 0;     // pushover: the control degree of freedom's displacement (m)
  double dTime = 0;        // history: the record's time (s)
  double dGround = 0;      // history: the ground's acceleration at dTime, scaled (m/s²)
  int nIterations = 0;     // Newton iterations, every sub-step of the step counted
  int nCuts = 0;           // halvings of the step
  Eigen::VectorXd u;       // 6 per node, global
  Eigen::VectorXd v, a;    // history: relative velocities and accelerations (6 per node)
  std::vector<FrReaction> reactions;   // one per support, in FrStructure::supports' order
};

// A history's energy balance at its end, from its start (the gravity state):
// input (the ground's work on the relative motion) = kinetic + damping +
// internal, the internal work (of the elements' forces, less that of the
// constant gravity loads) split into the hinges' work on their own
// deformations and the strain energy (the rest: the elastic part's,
// FrHistory.cpp).
struct FrEnergy {
  bool bValid = false;
  double dInput = 0, dKinetic = 0, dDamping = 0, dInternal = 0, dHinge = 0, dStrain = 0;
  double dBalance = 0;     // input - (kinetic + damping + internal)
};

// A member hinge past its curve's C or E (FrHingeRule::PastDrop).
struct FrStopHinge {
  int nMember = 0;         // the member's model key
  int nEnd = 0;            // 0 i, 1 j
  int nComp = 0;           // 0 N, 1 Vy, 2 Vz, 3 T, 4 My, 5 Mz
  bool bFailed = false;    // past E (else past C)
};

// Where and why an analysis that gave way ended: a step that does not
// converge when halved to its floor, an element that finds no state, a
// member past small rotations, a hinge beyond its curve. It ends at its last
// converged (recorded) step, every step up to it kept.
struct FrStop {
  int nStep = 0;           // the last converged step: index into FrResults::steps
  std::string strPlace;    // "member 502", "node 3 uz", ... (empty: none named)
  std::string strReason;   // the analysis' message
  std::vector<FrStopHinge> hinges;   // past C or E at nStep
};

struct FrResults {
  FrAnalysisKind kind = FrAnalysisKind::kLinear;
  std::string strName;
  int nDirection = -1;     // history: the ground motion's axis (0 X, 1 Y)
  std::vector<FrStepResult> steps;
  std::vector<std::string> notes;   // halved steps (where, how often) and the like
  FrEnergy energy;
  std::optional<FrStop> stop;       // set when the analysis gave way

  FrDofs6 Displacement(int step, int node) const;
  FrDofs6 Velocity(int step, int node) const;               // relative
  FrDofs6 Acceleration(int step, int node) const;           // relative
  FrDofs6 AbsoluteAcceleration(int step, int node) const;   // relative plus the ground's
};

struct FrMode {
  double dOmega = 0, dPeriod = 0, dFrequency = 0;   // rad/s, s, Hz
  // Participation along X and Y: gamma = phi' M iota, the effective mass
  // gamma² (phi mass-normalised), its ratio to the model's whole mass along
  // that axis.
  double dGammaX = 0, dGammaY = 0, dMassX = 0, dMassY = 0, dRatioX = 0, dRatioY = 0;
  Eigen::VectorXd shape;   // 6 per node, global, phi' M phi = 1
};

struct FrModes {
  std::vector<FrMode> modes;
  double dTotalMassX = 0, dTotalMassY = 0;   // every node's mass along X, along Y
};

// written: per node, whether its lines are written (every node where null).
std::string FrResultsText(const FrStructure& s, const FrResults& r, const std::vector<bool>* written = nullptr);
std::string FrModesText(const FrStructure& s, const FrModes& m);
// Appends " " and v as the texts write a real.
void FrAppendReal(std::string& out, double v);

// FrResultsText's parts, for a writer that has the steps one at a time
// (FrResultsFile.h): the lines before the steps (nodes: how many are
// written), a step's lines, the lines after them.
std::vector<int> FrWrittenNodes(const FrStructure& s, const std::vector<bool>* written);
std::string FrResultsHead(const FrStructure& s, const FrResults& r, size_t nodes, size_t steps);
void FrAppendStepText(std::string& out, const FrStructure& s, const std::vector<int>& nodes, size_t k,
                      const FrStepResult& st);
std::string FrResultsTail(const FrResults& r);
