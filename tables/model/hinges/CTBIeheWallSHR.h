// CTBIeheWallSHR: the time-history wall hinges' shear part: tau, gamma and G of the two branches. One row per wall hinge
// assignment (CTBWallHingeTable).
#pragma once

#include "tables/model/hinges/CTBWallHingeTable.h"

class CTBIeheWallSHR : public CTBWallHingeTable<TBWallTimeHistory, TB_WALL_SHR> {
  DECLARE_DYNCREATE(CTBIeheWallSHR)
 public:
  CTBIeheWallSHR();
};
