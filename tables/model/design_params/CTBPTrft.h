// CTBPTrft: the TRFT factors of CTBTrft by physical member: one row per
// part, showing the physical member the part belongs to and the factor.
// The Member cell is checked and never stored. Records are neither added
// nor deleted here.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBPTrft : public CTBPDesignParamTable<TBTrftParam> {
  DECLARE_DYNCREATE(CTBPTrft)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_FACTOR = 2, ID_COUNT };

  CTBPTrft();
};
