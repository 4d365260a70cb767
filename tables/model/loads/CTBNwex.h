// CTBNwex: a worksheet of the civil-defence load workbook, the nuclear-weapon
// blast load on exterior walls (the two ints the record carries beyond q are
// kept as stored).
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilDefenceTable.h"

class CTBNwex : public CTBCivilDefenceTable<CClassNwex, T_NWEX_D> {
  DECLARE_DYNCREATE(CTBNwex)
 public:
  CTBNwex();
};
