// CTBPostThisVelo: the peak nodal velocities of linear time-history load
// entries with the times of the peaks.
#pragma once

#include "tables/results/nodes/CTBPostThisDispBase.h"

class CTBPostThisVelo : public CTBPostThisDispBase {
 public:
  CTBPostThisVelo();
  int GetComponentUnits(CArray<int>& units) override;
  int UserDefinedInit() override;
};
