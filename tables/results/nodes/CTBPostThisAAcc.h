// CTBPostThisAAcc: the peak nodal absolute accelerations of linear time-history load
// entries with the times of the peaks.
#pragma once

#include "tables/results/nodes/CTBPostThisDispBase.h"

class CTBPostThisAAcc : public CTBPostThisDispBase {
 public:
  CTBPostThisAAcc();
  int GetComponentUnits(CArray<int>& units) override;
  int UserDefinedInit() override;
};
