// CTBPostNLTHDisp: the peak nodal displacements of nonlinear time-history load
// entries with the times of the peaks.
#pragma once

#include "tables/results/nodes/CTBPostNLTHDispBase.h"

class CTBPostNLTHDisp : public CTBPostNLTHDispBase {
 public:
  CTBPostNLTHDisp();
  int GetComponentUnitKinds(CArray<int>& units) override;
  int UserDefinedInit() override;
};
