// CTBKfac: the effective-length factors Ky and Kz of column and wall parts, one row per part: the part's member, its part (hidden) and the two factors.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBKfac : public CTBDesignParamTable<TBKfacParam> {
  DECLARE_DYNCREATE(CTBKfac)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_PART = 2, ID_KY = 3, ID_KZ, ID_COUNT };

  CTBKfac();
};
