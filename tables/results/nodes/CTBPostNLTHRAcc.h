// CTBPostNLTHRAcc: the peak nodal accelerations relative to the ground of
// nonlinear time-history load entries with the times of the peaks.
#pragma once

#include "tables/results/nodes/CTBPostNLTHDispBase.h"

class CTBPostNLTHRAcc : public CTBPostNLTHDispBase {
 public:
  CTBPostNLTHRAcc();
  int GetComponentUnitKinds(CArray<int>& units) override;
  int UserDefinedInit() override;
};
