// CTBPostThisDisp: the peak nodal displacements of linear time-history load
// entries with the times of the peaks.
#pragma once

#include "tables/results/nodes/CTBPostThisDispBase.h"

class CTBPostThisDisp : public CTBPostThisDispBase {
 public:
  CTBPostThisDisp();
  int GetComponentUnits(CArray<int>& units) override;
  int UserDefinedInit() override;
};
