// CTBGwex: a worksheet of the civil-defence load workbook, the conventional-
// weapon blast load on exterior walls.
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilDefenceTable.h"

class CTBGwex : public CTBCivilDefenceTable<CClassGwex, T_GWEX_D> {
  DECLARE_DYNCREATE(CTBGwex)
 public:
  CTBGwex();
};
