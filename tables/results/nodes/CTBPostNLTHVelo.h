// CTBPostNLTHVelo: the peak nodal velocities of nonlinear time-history load
// entries with the times of the peaks.
#pragma once

#include "tables/results/nodes/CTBPostNLTHDispBase.h"

class CTBPostNLTHVelo : public CTBPostNLTHDispBase {
 public:
  CTBPostNLTHVelo();
  int GetComponentUnitKinds(CArray<int>& units) override;
  int UserDefinedInit() override;
};
