// CTBWprs: a worksheet of the civil-defence load workbook, the water pressure
// on walls.
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilPressureTable.h"

class CTBWprs : public CTBCivilPressureTable<CClassWprs, T_WPRS_D> {
  DECLARE_DYNCREATE(CTBWprs)
 public:
  CTBWprs();
};
