// CTBIeheWallSTL: the time-history wall hinges' steel part: fy, E and area per metre of the vertical and horizontal bars. One row per wall hinge
// assignment (CTBWallHingeTable).
#pragma once

#include "tables/model/hinges/CTBWallHingeTable.h"

class CTBIeheWallSTL : public CTBWallHingeTable<TBWallTimeHistory, TB_WALL_STL> {
  DECLARE_DYNCREATE(CTBIeheWallSTL)
 public:
  CTBIeheWallSTL();
};
