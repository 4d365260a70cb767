// The story stiffness checks the story readers compose when a table reads
// them (tools/ccx/README.md, "Story stiffness"):
// - stiffness irregularity (CStoryResultPost::GetSIC): per story and load
//   case the stored shear and drift, the stiffness K = V / drift and its
//   ratios to the stories above, three sets side by side;
// - shear stiffness and drift per unit shear of the check records
//   (CClassPSict) with the story above (CPostCtrl::GetTRST).
#pragma once

#include <type_traits>

#include "DBTypes.h"

class CDBDoc;

// Limits of the checks.
constexpr double kDBStiffRatioAbove = 0.7;     // K / K of the story above: irregular below
constexpr double kDBStiffRatioThree = 0.8;     // K / mean K of up to three stories above: irregular below
constexpr double kDBStiffHeightRatio = 0.9;    // K h / (K h of the story above): irregular below
constexpr double kDBShearStiffLimit = 2.0;     // shear-stiffness ratio, either settings switch set
constexpr double kDBShearStiffLimitLoose = 3.0;// both switches clear
constexpr double kDBBasementRatio = 2.0;       // basement / story above: at least this
// A story's shear along a direction counts as loading it from this share
// of the case's largest story shear (either direction, any story) up:
// below it the shear is what the solver leaves of nothing, and a stiffness
// made of it means nothing.
constexpr double kDBLoadedShearShare = 0.01;

// Stiffness irregularity of a story under one load case (current units).
// Statuses of each set: 0 regular, 1 irregular, 2 no story above to compare
// with, 3 no drift, 4 neither drift nor shear, 5 no shear. An n/a flag is
// nonzero where its value does not apply.
struct T_PSSIC_D {
  int nSeq = 0;
  UINT nMdulK = 0;
  UINT nStorK = 0;
  int bHighlight = 0;          // irregular in the check the view shows
  double dLevel = 0.0;         // the story's top level
  double dHeight = 0.0;
  // The frame structure's set: K against the story above and the mean of
  // up to three above.
  double dDrift = 0.0, dShear = 0.0, dStiff = 0.0, dKU1 = 0.0, dKU123 = 0.0, dRatio1 = 0.0, dRatio2 = 0.0;
  double dReserved1 = 0.0;
  int nStatus = 0, bNoStiff = 0, bNoKU1 = 0, bNoKU123 = 0;
  // The drift-angle set: theta = drift / h, the stiffness V / theta of the
  // story above and the mean of up to three above, the story's own against
  // them.
  double dTheta = 0.0, dThetaStiff1 = 0.0, dThetaStiff123 = 0.0, dThetaRatio1 = 0.0, dThetaRatio2 = 0.0;
  double dReserved2 = 0.0;
  int nThetaStatus = 0, bNoTheta = 0, bNoThetaStiff1 = 0, bNoThetaStiff123 = 0;
  // The set of structures with walls: K h against the story above's.
  double dAngle = 0.0, dAngleShear = 0.0, dAngleStiff = 0.0, dStiffAbove = 0.0, dAngleRatio = 0.0;
  int nAngleStatus = 0, bNoAngleStiff = 0;
};
static_assert(std::is_trivially_copyable_v<T_PSSIC_D>);

// The values of one check record (stored units, kN and m): value 1 and
// height 1 belong to the record's story, value 2 and height 2 to the story
// above it; kind 1 and variant 0 give the shear stiffnesses G A (GA1, GA2),
// variant 2 the drifts per unit shear of the record's load case (DELTA1,
// DELTA2). A value that cannot be found is 0.
struct _TRST_STLD_BN {
  double dValue1 = 0.0;
  double dValue2 = 0.0;
  double dHeight1 = 0.0;
  double dHeight2 = 0.0;
};
static_assert(sizeof(_TRST_STLD_BN) == 32);

// The shear stiffness G A of a story's columns and walls along a direction
// (0 X, 1 Y) in the model of pDoc (current units): a column G times its
// section's shear area (asy along X, asz along Y), a wall G times its
// thickness times the run of its bottom edge along the direction; G =
// E / (2 (1 + nu)) of the member's applied material. 0 without any.
double DBStoryShearStiffness(const CDBDoc* pDoc, UINT nStory, int nDir);

// Whether the model of pDoc has no wall member.
bool DBModelWithoutWalls(const CDBDoc* pDoc);

// The limit of a check row's ratio (value 1 / height 1) / (value 2 /
// height 2): kDBShearStiffLimitLoose when both switches are
// clear, else kDBShearStiffLimit.
double DBShearStiffLimit(int bSwitch1, int bSwitch2);
