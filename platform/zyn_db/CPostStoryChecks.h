// The story stability and yield strength checks the story check reader
// (CStoryResultPost::GetSTC, GetYSC) composes from the stored story shears,
// weights and drifts and the model's vertical members. The formulas and
// thresholds are tools/ccx/README.md's ("Story checks"). Plain values only:
// a table copies its records bytewise.
#pragma once

#include <type_traits>

#include "DBTypes.h"

class CDBDoc;

// Stability of a story (frame structures) or of a module (other
// structures) under one load case.
struct T_PSTC_D {
  int nSeq = 0;
  UINT nMdulK = 0;
  UINT nStorK = 0;           // 0 for a module's record
  double dStiff = 0.0;       // frame: story stiffness Di = V / drift; else EJd; -1 where the drift is 0
  double dSumG = 0.0;        // gravity load above the story's bottom (the module's base)
  double dHeight = 0.0;      // story height (frame) or the module's height
  double dRatio = 0.0;       // frame: Di h / sum G; else EJd / (H^2 sum G)
  double dPDeltaLimit = 0.0; // the ratio below which the P-Delta effect is to be taken
  int nPDelta = 0;           // 1 required, 0 not, 2 no verdict
  double dStableLimit = 0.0; // the ratio below which the structure is unstable
  int nStable = 0;           // 1 stable, 0 unstable, 2 no verdict
};
static_assert(std::is_trivially_copyable_v<T_PSTC_D>);

// Yield strength of a story against the earthquake shear of one load case.
struct T_PSYSC_D {
  int nSeq = 0;
  UINT nMdulK = 0;
  UINT nStorK = 0;
  double dYieldShear = 0.0;  // the story's shear capacity in the case's direction
  double dEqShear = 0.0;     // the case's shear at the story's bottom
  double dRatio = 0.0;       // capacity / shear
  int nStatus = 0;           // 0 pushover required, 1 not, 2 no verdict (no shear), 3 not seismic
};
static_assert(std::is_trivially_copyable_v<T_PSYSC_D>);

// Thresholds of the checks.
struct DBStabilityLimits {
  double dStable, dPDelta;
};
constexpr DBStabilityLimits kDBFrameStability = {10.0, 20.0};
constexpr DBStabilityLimits kDBOtherStability = {1.4, 2.7};
constexpr double kDBYieldRatioLimit = 0.5;
// A concrete wall's shear strength as a fraction of its compressive
// strength.
constexpr double kDBWallShearFraction = 0.2;

// The shear rows of a load case (load-type code, key) of the current
// document, spectrum cases included; false without them.
struct T_PLCOM_D;
struct DBStoryShearRows;
bool DBCaseStoryShears(int nLoadType, UINT nLoadKey, T_PLCOM_D& comb, DBStoryShearRows& rows);

// Whether the model is checked as a frame structure: model type 0 or 201.
bool DBIsFrameModel(int nModelType);

// The story's shear capacity in X and Y from its columns, walls and braces
// in the model of pDoc (current units); false for a story without any.
bool DBStoryYieldShear(const CDBDoc* pDoc, UINT nStory, double (&dShear)[2]);
