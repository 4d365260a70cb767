// CTBSueq: the SUEQ factors N, M and V of the parts of columns, beams,
// walls and sub-beams, one row per part. A divided member's Member text
// adds " - " and the part ("12 - 1/2"); typed back, the number before it
// is checked. The Member cell is checked and never stored; the record's
// reserve, shown nowhere, is kept by every edit.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBSueq : public CTBDesignParamTable<TBSueqParam> {
  DECLARE_DYNCREATE(CTBSueq)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_PART = 2, ID_N = 3, ID_M, ID_V, ID_COUNT };

  CTBSueq();
};
