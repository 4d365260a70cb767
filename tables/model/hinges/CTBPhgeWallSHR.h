// CTBPhgeWallSHR: the pushover wall hinges' shear part: tau, gamma and G of the two branches. One row per wall hinge
// assignment (CTBWallHingeTable).
#pragma once

#include "tables/model/hinges/CTBWallHingeTable.h"

class CTBPhgeWallSHR : public CTBWallHingeTable<TBWallPushover, TB_WALL_SHR> {
  DECLARE_DYNCREATE(CTBPhgeWallSHR)
 public:
  CTBPhgeWallSHR();
};
