// The story regularity checks the story readers compose when a table reads
// them: torsional irregularity (CStoryResultPost::GetTIC, GetT1Tt), weight
// irregularity (CStoryDataCalc::GetWIC with the drift method of
// SetDriftMethod) and story shear-strength irregularity
// (CStoryResultPost::GetCIC). The drifts and displacements come from the
// "torsion" rows of the "stories" block, the weights from the "info" rows,
// the strengths from the model's members (DBStoryYieldShear); the formulas
// and limits are tools/ccx/README.md's ("Story regularity").
#pragma once

#include <type_traits>

#include "CArray.h"
#include "CString.h"
#include "DBTypes.h"

// The components of a story's "torsion" row per direction (X at 0, Y at
// DBTQ_PER_DIR), each a size (m): the largest and smallest drift of the
// story's column and wall lines, the largest and smallest displacement of
// the nodes at its top level, the drift at its centre of mass, the largest
// drift of the lines at the floor's two ends across the direction.
enum DBTorsionField {
  DBTQ_MAX_DRIFT,
  DBTQ_MIN_DRIFT,
  DBTQ_MAX_DISP,
  DBTQ_MIN_DISP,
  DBTQ_MASS_CENTRE_DRIFT,
  DBTQ_END_DRIFT,
  DBTQ_PER_DIR
};

// Limits of the checks.
constexpr double kDBTorsionRegular = 1.2;        // largest / average up to this: regular
constexpr double kDBTorsionLimit = 1.5;          // above this: not satisfied
constexpr double kDBTorsionDriftShare = 0.4;     // drift angle below this share of the allowable: no drift check
constexpr double kDBPeriodRatioLimit = 0.9;      // Tt / T1 above this: irregular
constexpr double kDBWeightRatioLimit = 1.5;      // weight / lighter neighbour
constexpr double kDBWeightDriftRatioLimit = 1.3; // drift / drift of the story above
constexpr double kDBStrengthRegular = 0.8;       // strength / strength above from this: regular
constexpr double kDBStrengthLimit = 0.65;        // below this: not acceptable
constexpr double kDBWeakStoryCoefficient = 1.25; // the member-force coefficient of a weak story

// A status of a ratio against the torsion limits: 0 up to kDBTorsionRegular,
// 1 up to kDBTorsionLimit, 2 above.
int DBTorsionStatus(double dRatio);
// A status of a strength ratio: 0 from kDBStrengthRegular, 1 from
// kDBStrengthLimit, 2 below.
int DBStrengthStatus(double dRatio);

// Torsional irregularity of a story under one load case (current units).
// Set 0 is along X, set 1 along Y. Status: 0 regular, 1 irregular, 2 not
// satisfied, 3 no check made (no lateral response), 4 the drift too small
// to be checked (the displacement status decides).
struct T_PSTIC_D {
  int nSeq = 0;
  UINT nMdulK = 0;
  UINT nStorK = 0;
  double dHeight = 0.0;
  struct Set {
    double dAvgDrift = 0.0, dMaxDrift = 0.0, dDriftRatio = 0.0;
    double dAvgDisp = 0.0, dMaxDisp = 0.0, dDispRatio = 0.0;
    int nDispStatus = 0;
    int nStatus = 0;
  } set[2];
};
static_assert(std::is_trivially_copyable_v<T_PSTIC_D>);

// Story shear-strength irregularity of a story under one load case.
// Status: 0 regular, 1 irregular, 2 not acceptable, 3 irregular by the
// user's declaration, 4 no strength check (the top story, or a story
// without strength).
struct T_PSCIC_D {
  int nSeq = 0;
  UINT nMdulK = 0;
  UINT nStorK = 0;
  double dStrength = 0.0;
  double dStrengthAbove = 0.0;
  double dRatio = 0.0;
  double dCoeff = 0.0;   // the member-force coefficient of a weak story; 0 elsewhere
  int nStatus = 0;
  int bNoCompare = 0;    // not compared with a story above
};
static_assert(std::is_trivially_copyable_v<T_PSCIC_D>);

// Weight irregularity of a story in X (dir[0]) and Y (dir[1]).
struct T_STOR_WIC {
  CString strMdulName;
  CString strStorName;
  double dLevel = 0.0;    // the story's top level
  double dHeight = 0.0;
  struct Dir {
    double dWeight = 0.0;
    double dWeightUp = 0.0;     // the story above (0 for the top story)
    double dWeightDown = 0.0;   // the story below (0 for the lowest)
    double dWeightRatio = 0.0;  // weight / the lighter neighbour
    double dDriftRatio = 0.0;   // drift / drift of the story above
    double dIrregular = 0.0;    // nonzero: irregular
  } dir[2];
};

// The drift method of the weight check, as flags: word 1 the drift at the
// centre of mass, word 6 the largest drift at the floor's end points, word
// 0 the largest drift of all vertical members; the words after the flags
// are settings of the calculation this module keeps at their values.
struct T_DRIFT_METHOD {
  int nFlag[8] = {};
  int nArrayFlag[3] = {};
  int nOption[2] = {1, 1};
  CArray<UINT> aKeys[3];
  int nOption2[2] = {1, 1};
  int nReserved = 0;
};
// The torsion component a drift method reads: the flag set first in the
// order words 1, 6, 0; the centre of mass when none is set.
int DBDriftMethodField(const T_DRIFT_METHOD& m);
