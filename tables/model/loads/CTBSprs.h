// CTBSprs: a worksheet of the civil-defence load workbook, the earth pressure
// on walls.
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilPressureTable.h"

class CTBSprs : public CTBCivilPressureTable<CClassSprs, T_SPRS_D> {
  DECLARE_DYNCREATE(CTBSprs)
 public:
  CTBSprs();
};
