// CTBUccf: the CB coefficient of the parts of any member, one row per part.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBUccf : public CTBDesignParamTable<TBUccfParam> {
  DECLARE_DYNCREATE(CTBUccf)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_VALUE = 2, ID_COUNT };

  CTBUccf();
};
