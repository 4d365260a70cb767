// The nonlinear analyses of the sample: two pushovers and two nonlinear
// time histories, which the frame engine runs (tools/frame, `zyn-frame`) and
// the results tool reads (`zyn-ccx results-nl`, CcxNlResults.h); the cases,
// their gravity and lateral pattern, and the settings both tools read.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "CcxDeck.h"

struct CcxNlCase {
  const char* name;     // the case's name
  bool bPushover;       // else a time history
  int nDir;             // 0 x, 1 y
};

// The four cases in order: PO-X, PO-Y, NTHX, NTHY.
std::span<const CcxNlCase> CcxNlCases();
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

struct CcxNlSettings {
  // Pushover: gravity (dead and kLiveShare of the live load), then the
  // static earthquake case's lateral pattern pushed by the roof floor's
  // master in kPushoverSteps even steps to kPushoverDrift of its height
  // (steps of 1/5000 of it), or to where the structure gives way.
  static constexpr int kPushoverSteps = 100;
  static constexpr double kPushoverDrift = 1.0 / 50;
  static constexpr double kLiveShare = 0.5;
  // Time histories: the linear histories' ground motion times
  // kHistoryScale, the whole record, a step of the engine each step of the
  // record.
  static constexpr double kHistoryScale = 4.0;
  static constexpr double kHistoryStep = CcxGroundMotion::kStep;
  static constexpr double kHistoryDuration = CcxGroundMotion::kDuration;
  static int HistorySteps() { return (int)(kHistoryDuration / kHistoryStep + 0.5); }
  // Rayleigh damping: the ratio at the first two periods.
  static constexpr double kDamping = 0.05;
};

// A period to four significant digits, as the histories' damping takes it.
double CcxNlRoundPeriod(double t);
