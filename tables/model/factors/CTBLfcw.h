// CTBLfcw: force-adjustment factors of column and wall parts, one row per
// part: the part's member (with the part's text when the member has several
// parts), the factor and the forces it applies to.
#pragma once

#include "CClassLfcw.h"
#include "framework/CTBPartTable.h"
#include "tables/model/factors/TBForceFactor.h"

class CTBLfcw : public TBForceFactor::CTBForceTable<CTBPartTable<CClassLfcw, T_LFCW_D>> {
  DECLARE_DYNCREATE(CTBLfcw)
 public:
  CTBLfcw();
};
