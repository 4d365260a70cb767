// CTBPhgeWallSTL: the pushover wall hinges' steel part: fy, E and area per metre of the vertical and horizontal bars. One row per wall hinge
// assignment (CTBWallHingeTable).
#pragma once

#include "tables/model/hinges/CTBWallHingeTable.h"

class CTBPhgeWallSTL : public CTBWallHingeTable<TBWallPushover, TB_WALL_STL> {
  DECLARE_DYNCREATE(CTBPhgeWallSTL)
 public:
  CTBPhgeWallSTL();
};
