// The frame engine's analyses on an FrStructure: linear static cases,
// modes, nonlinear gravity, a pushover and a history from the gravity state.
// Each formulation is stated in the file that implements it: the shared
// system, Newton iteration, sub-stepping and checks in FrAnalysis.cpp; the
// linear cases and modes in FrLinear.cpp; gravity in FrGravity.cpp; the
// pushover in FrPushover.cpp; the history in FrHistory.cpp.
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
  // Gravity, a pushover, a history: keep every recorded step in
  // FrResults::steps, else the last alone (each step goes to the callback as
  // it is recorded: a caller that writes it there holds one step at a time).
  bool bKeepSteps = true;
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
  int nStep;                   // the analysis' step (index into FrResults::steps where every step is kept)
  const FrStepResult& step;    // recorded, the elements committed there
};
using FrStepCallback = std::function<void(const FrStepInfo&)>;

class FrAnalysis {
 public:
  explicit FrAnalysis(FrStructure& s, const FrSolveOptions& options = FrSolveOptions());
  ~FrAnalysis();
  FrAnalysis(const FrAnalysis&) = delete;
  FrAnalysis& operator=(const FrAnalysis&) = delete;

  // Each returns false with a one-line reason; out keeps what was recorded,
  // and out.stop is set where gravity, the pushover or the history gave way
  // (FrAnalysis.cpp says when).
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
