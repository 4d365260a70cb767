// CTBPostNLTHAAcc: the peak nodal absolute accelerations of nonlinear
// time-history load entries with the times of the peaks.
#pragma once

#include "tables/results/nodes/CTBPostNLTHDispBase.h"

class CTBPostNLTHAAcc : public CTBPostNLTHDispBase {
 public:
  CTBPostNLTHAAcc();
  int GetComponentUnitKinds(CArray<int>& units) override;
  int UserDefinedInit() override;
};
