// CTBPMrft: the MRFT factors of CTBMrft by physical member: one row per
// part, showing the physical member the part belongs to and the factor.
// Key and Member cannot become the current cell. Records are neither added
// nor deleted here.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBPMrft : public CTBPDesignParamTable<TBMrftParam> {
  DECLARE_DYNCREATE(CTBPMrft)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_FACTOR = 2, ID_COUNT };

  CTBPMrft();
};
