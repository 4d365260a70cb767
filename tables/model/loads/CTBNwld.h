// CTBNwld: a worksheet of the civil-defence load workbook, the nuclear-weapon
// blast load on window frames, in the window frames' load case.
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilDefenceTable.h"

class CTBNwld : public CTBCivilDefenceTable<CClassNwld, T_NWLD_D> {
  DECLARE_DYNCREATE(CTBNwld)
 public:
  CTBNwld();
};
