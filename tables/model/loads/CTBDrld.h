// CTBDrld: a worksheet of the civil-defence load workbook, the conventional-
// weapon blast load on door frames.
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilDefenceTable.h"

class CTBDrld : public CTBCivilDefenceTable<CClassDrld, T_DRLD_D> {
  DECLARE_DYNCREATE(CTBDrld)
 public:
  CTBDrld();
};
