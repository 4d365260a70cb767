// CTBPLfcw: the column and wall force-adjustment factors of CTBLfcw by
// physical member: one row per part, showing the physical member the part
// belongs to, the factor and the forces it applies to.
#pragma once

#include "CClassLfcw.h"
#include "tables/model/factors/TBForceFactor.h"

class CTBPLfcw : public TBForceFactor::CTBPForceTable<CClassLfcw, T_LFCW_D> {
  DECLARE_DYNCREATE(CTBPLfcw)
 public:
  CTBPLfcw();
};
