// CTBPhgeWallCON: the pushover wall hinges' concrete part: fck, its peak strain, ftk and its strain. One row per wall hinge
// assignment (CTBWallHingeTable).
#pragma once

#include "tables/model/hinges/CTBWallHingeTable.h"

class CTBPhgeWallCON : public CTBWallHingeTable<TBWallPushover, TB_WALL_CONC> {
  DECLARE_DYNCREATE(CTBPhgeWallCON)
 public:
  CTBPhgeWallCON();
};
