// CTBLfbm: force-adjustment factors of beam and sub-beam parts, one row per
// part: the part's member and the factor.
#pragma once

#include "CClassLfbm.h"
#include "framework/CTBPartTable.h"

class CTBLfbm : public CTBPartTable<CClassLfbm, T_LFBM_D> {
  DECLARE_DYNCREATE(CTBLfbm)
 public:
  enum { ID_FACTOR = ID_FIRST_VALUE, ID_COUNT };

  CTBLfbm();
};
