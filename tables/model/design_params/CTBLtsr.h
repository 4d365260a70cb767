// CTBLtsr: the slenderness limits in compression (CLMT) and tension (TLMT) of frame-member parts, one row per part.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBLtsr : public CTBDesignParamTable<TBLtsrParam> {
  DECLARE_DYNCREATE(CTBLtsr)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_CLMT = 2, ID_TLMT, ID_COUNT };

  CTBLtsr();
};
