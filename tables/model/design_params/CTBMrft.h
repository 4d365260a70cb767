// CTBMrft: the MRFT factor of the parts of concrete beams and sub-beams,
// one row per part: the part's member, its part (hidden) and the factor.
// Key and Member cannot become the current cell.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBMrft : public CTBDesignParamTable<TBMrftParam> {
  DECLARE_DYNCREATE(CTBMrft)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_PART = 2, ID_FACTOR = 3, ID_COUNT };

  CTBMrft();
};
