// CTBPSueq: the SUEQ factors of CTBSueq by physical member: one row per
// part, showing the physical member (a plain number: a text with a part
// suffix is refused) and N, M, V. The Member cell is checked and never
// stored. Records are neither added nor deleted here.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBPSueq : public CTBPDesignParamTable<TBSueqParam> {
  DECLARE_DYNCREATE(CTBPSueq)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_N = 2, ID_M, ID_V, ID_COUNT };

  CTBPSueq();
};
