// CTBPKfac: the K factors of CTBKfac by physical member: one row per part,
// showing the physical member the part belongs to, Ky and Kz. Records are
// neither added nor deleted here.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBPKfac : public CTBPDesignParamTable<TBKfacParam> {
  DECLARE_DYNCREATE(CTBPKfac)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_KY = 2, ID_KZ, ID_COUNT };

  CTBPKfac();
};
