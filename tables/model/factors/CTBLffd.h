// CTBLffd: the second force-adjustment factors of column and wall parts,
// one row per part, as CTBLfcw shows the first: the part's member (with
// the part's text when the member has several parts), the factor and the
// forces it applies to.
#pragma once

#include "CClassLffd.h"
#include "framework/CTBPartTable.h"
#include "tables/model/factors/TBForceFactor.h"

class CTBLffd : public TBForceFactor::CTBForceTable<CTBPartTable<CClassLffd, T_LFFD_D>> {
  DECLARE_DYNCREATE(CTBLffd)
 public:
  CTBLffd();
};
