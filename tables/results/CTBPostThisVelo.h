// CTBPostThisVelo: the peak nodal velocities of linear time-history load
// entries with the times of the peaks.
#pragma once

#include "tables/results/CTBPostThisDispBase.h"

class CTBPostThisVelo : public CTBPostThisDispBase {
 public:
  CTBPostThisVelo();
  int GetComponentUnits(CArray<int>& units) override;
  int UserDefinedInit() override;
  int LoadResultRecord(int n) override;
  // The mean over every linear time-history case (values and times come in
  // cleared).
  void GetAverageWithTime(UINT nNode, UINT nType, int nValueType, T_DISP_D& values, T_DISP_D& times);
};
