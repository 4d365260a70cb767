// CTBNwup: a worksheet of the civil-defence load workbook, the nuclear-weapon
// blast load on top slabs.
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilDefenceTable.h"

class CTBNwup : public CTBCivilDefenceTable<CClassNwup, T_NWUP_D> {
  DECLARE_DYNCREATE(CTBNwup)
 public:
  CTBNwup();
};
