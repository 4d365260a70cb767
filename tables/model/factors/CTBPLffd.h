// CTBPLffd: the second column and wall force-adjustment factors of CTBLffd by
// physical member: one row per part, showing the physical member the part
// belongs to, the factor and the forces it applies to.
#pragma once

#include "CClassLffd.h"
#include "tables/model/factors/TBForceFactor.h"

class CTBPLffd : public TBForceFactor::CTBPForceTable<CClassLffd, T_LFFD_D> {
  DECLARE_DYNCREATE(CTBPLffd)
 public:
  CTBPLffd();
};
