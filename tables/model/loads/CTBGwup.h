// CTBGwup: a worksheet of the civil-defence load workbook, the conventional-
// weapon blast load on top slabs.
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilDefenceTable.h"

class CTBGwup : public CTBCivilDefenceTable<CClassGwup, T_GWUP_D> {
  DECLARE_DYNCREATE(CTBGwup)
 public:
  CTBGwup();
};
