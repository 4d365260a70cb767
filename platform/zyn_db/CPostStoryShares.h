// How the members of a story share its shear and its overturning moment:
// the records the story reader (CStoryResultPost::GetSFR, Get02Q0, GetOTM)
// composes from the stored story shears and overturning moments. The rules
// are tools/ccx/README.md's ("Story shear shares, the 0.2Q0 adjustment and
// the overturning moments"). Plain values only: a table copies its records
// bytewise.
#pragma once

#include <type_traits>

#include "DBTypes.h"

class CDBDoc;

// The shares of one story's shear under one load case, as fractions of the
// shear in the case's direction.
struct T_PSSFR_D {
  int nSeq = 0;
  UINT nMdulK = 0;
  UINT nStorK = 0;
  double dLevel = 0.0;        // the story's top level
  double dFrameShare = 0.0;   // columns and braces
  double dWallShare = 0.0;
  double dBraceShare = 0.0;
  double dSlabShare = 0.0;
  double dShear = 0.0;        // the shear's size
  int nSystem = 0;            // DBStorySystemCode
  double dWallCoef = 0.0;     // frame + wall + slab shares: 1 when the members carry the whole shear
};
static_assert(std::is_trivially_copyable_v<T_PSSFR_D>);

// The 0.2Q0 frame-shear adjustment of one story under one earthquake case.
struct T_PS02Q_D {
  int nSeq = 0;
  UINT nMdulK = 0;
  UINT nStorK = 0;
  int nNoResult = 0;          // 1: nothing to compare (no base shear, or not a building)
  double dFrameShear = 0.0;   // the columns' shear, the story shear's sign taken as positive
  double dQ = 0.0;            // 0.2 Q0 (0.25 Q0 under the 0.25Q0 rule)
  double dVmax = 0.0;         // 1.5 Vmax (1.8 Vmax under the 0.25Q0 rule)
  double dMin = 0.0;          // the adjusted value: min(dQ, dVmax), raised to 0.15 Q0 under that rule
  double dUserFactor = 0.0;   // the story's stored factor for the case; 0 without one
  int nRemark = 0;            // 0 no adjustment needed, 1 the frame shear is below dMin, 2 not applicable
  double dQ0 = 0.0;           // the module's base shear in the case
  double dVfMax = 0.0;        // the largest frame shear of the module's stories
};
static_assert(std::is_trivially_copyable_v<T_PS02Q_D>);

// The overturning moments at one story's bottom under one load case.
struct T_PSOTM_D {
  int nSeq = 0;
  UINT nMdulK = 0;
  UINT nStorK = 0;
  double dLevel = 0.0;        // the story's top level; the moments are taken at its bottom cut
  double dFrame = 0.0;        // columns and braces
  double dColumnRatio = 0.0;  // frame / sum
  double dWall = 0.0;
  double dWall2 = 0.0;        // walls of a second kind: none in this model
  double dSlabStair = 0.0;    // sloped slabs and stairs: none carry a moment here
  double dWall2Ratio = 0.0;   // second wall / sum
  double d05Ratio = 0.0;      // column ratio / 0.5
  int nCheck = 0;             // 1 OK, 0 NG, 2 not applicable
  int nSystemKind = 0;        // DBOtmSystemKind
  double dSum = 0.0;          // frame + second wall + wall + slab and stair
  double dWallRatio = 0.0;    // every wall's (wall + second wall) / sum
};
static_assert(std::is_trivially_copyable_v<T_PSOTM_D>);

// The structure system of the model as the share tables see it: model type
// 203 is not a building (4); else the members the model has: columns or
// braces alone a frame (1), walls alone (2), both (3).
enum DBStorySystemCode { DBSS_FRAME = 1, DBSS_WALL = 2, DBSS_FRAME_WALL = 3, DBSS_NONE = 4 };
DBStorySystemCode DBStorySystemOf(const CDBDoc* pDoc);
// The overturning-moment record's system kind of a system code: walls
// alone 0 (no frame moment), a frame 1 (no wall moments, no check), not a
// building 2 (nothing), frame with walls 3 (everything).
int DBOtmSystemKind(DBStorySystemCode code);

// The limit of the frames' share of the overturning moment.
constexpr double kDBOtmFrameLimit = 0.5;
