// CTBWnld: a worksheet of the civil-defence load workbook, the conventional-
// weapon blast load on window frames.
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilDefenceTable.h"

class CTBWnld : public CTBCivilDefenceTable<CClassWnld, T_WNLD_D> {
  DECLARE_DYNCREATE(CTBWnld)
 public:
  CTBWnld();
};
