// Story drifts of the stored story results: the allowable drift angles
// (1/x by structure kind and story kind), and the story drift check record
// the drift tables show. The story readers compose the records from the
// "drift" rows of the story results (CPostStories.h).
#pragma once

#include <type_traits>

#include "DBTypes.h"

class CDBDoc;

// Allowable drift angles: the angle itself and its x (angle = 1/x), for
// ordinary stories and for frame-supported (transfer) stories. The tables
// read only the two x.
struct T_STOR_DFT_PARAM {
  double dAllowAngle = 0.0;
  double dAllowX = 0.0;
  double dTransferAllowAngle = 0.0;
  double dTransferAllowX = 0.0;
};

// Story drift check of one story under one load case. Plain values only:
// a table copies it bytewise.
struct T_PDFT_D {
  int nSeq = 0;
  UINT nMdulK = 0;
  UINT nStorK = 0;
  int nTransfer = 0;      // a frame-supported story: its allowable x is the transfer one
  double dHeight = 0.0;   // story height (current length unit)
  int bHasData = 0;       // 0: the case has no drift for the story
  int nDir = 0;           // direction of the case: 0 X, 1 Y
  // First form: the mean displacement of the story's top level less that
  // of its bottom level, and that over the height.
  double dDrift = 0.0;
  double dAngle = 0.0;
  // Second form: the largest drift of a column or wall line of the story.
  double dDrift2 = 0.0;
  double dAngle2 = 0.0;
  double dAllowX2 = 0.0;  // x of the allowable angle the ratio is taken against
  double dRatio2 = 0.0;   // |second-form angle| / (1 / x)
  int nStatus2 = 0;       // 0 within, 1 beyond the allowable, 2 not applicable (no lateral load)
};
static_assert(std::is_trivially_copyable_v<T_PDFT_D>);

// What the allowable angles are for.
enum DBDriftLimitMode {
  DBDL_RATIO = 0,    // the second form's ratio (elastic)
  DBDL_ELASTIC = 1,  // static and linear time-history checks
  DBDL_PLASTIC = 2,  // nonlinear time-history and pushover checks
};

// The model's structure kind as the drift limits see it: walls without
// columns, columns with walls, or neither (a frame).
enum DBStructureKind { DBSK_FRAME = 0, DBSK_FRAME_WALL, DBSK_WALL };
DBStructureKind DBStructureKindOf(const CDBDoc* pDoc);

// The allowable x of a structure kind and story kind under a mode; 0 for a
// mode outside the table.
double DBAllowDriftX(int nMode, DBStructureKind kind, bool bTransfer);

// Fills the block from the table for the model of pDoc (both angles as
// 1 / x); FALSE, the block unchanged, for a mode outside the table.
BOOL DBCalcAllowDrift(const CDBDoc* pDoc, T_STOR_DFT_PARAM& param, int nMode);

// The drift check of a verdict tolerance: |angle| beyond 1 / x by more
// than 1e-10. An x of 0 or below gives no check (false).
bool DBDriftExceeds(double dAngle, double dAllowX);
