// CTBPostThisRAcc: the peak nodal relative accelerations of linear time-history load
// entries with the times of the peaks.
#pragma once

#include "tables/results/nodes/CTBPostThisDispBase.h"

class CTBPostThisRAcc : public CTBPostThisDispBase {
 public:
  CTBPostThisRAcc();
  int GetComponentUnits(CArray<int>& units) override;
  int UserDefinedInit() override;
};
