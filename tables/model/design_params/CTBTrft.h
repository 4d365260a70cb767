// CTBTrft: the TRFT factor of the parts of concrete beams and sub-beams,
// one row per part: the part's member, its part (hidden) and the factor.
// The Member cell can be edited: it is checked and never stored, so the
// row shows its own member again after the update.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBTrft : public CTBDesignParamTable<TBTrftParam> {
  DECLARE_DYNCREATE(CTBTrft)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_PART = 2, ID_FACTOR = 3, ID_COUNT };

  CTBTrft();
};
