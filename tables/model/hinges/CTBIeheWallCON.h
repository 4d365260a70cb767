// CTBIeheWallCON: the time-history wall hinges' concrete part: fck, its peak strain, ftk and its strain. One row per wall hinge
// assignment (CTBWallHingeTable).
#pragma once

#include "tables/model/hinges/CTBWallHingeTable.h"

class CTBIeheWallCON : public CTBWallHingeTable<TBWallTimeHistory, TB_WALL_CONC> {
  DECLARE_DYNCREATE(CTBIeheWallCON)
 public:
  CTBIeheWallCON();
};
