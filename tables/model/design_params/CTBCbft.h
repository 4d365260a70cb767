// CTBCbft: the Cb factor of beam and column parts, one row per part.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBCbft : public CTBDesignParamTable<TBCbftParam> {
  DECLARE_DYNCREATE(CTBCbft)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_VALUE = 2, ID_COUNT };

  CTBCbft();
};
