// CTBLnld: the loads along line elements (the line subset of the line
// loads). A typed Member must name a line element. Load cases of types D
// and L; Direction and Projection are hidden, so a new load takes global Z
// without projection.
#pragma once

#include "tables/model/loads/CTBLineLoadTable.h"

class CTBLnld : public CTBLineLoadTable<CClassLnld, T_LNLD_D> {
  DECLARE_DYNCREATE(CTBLnld)
 public:
  CTBLnld();
};
