// CTBNwlw: a worksheet of the civil-defence load workbook, the nuclear-weapon
// blast load on bottom slabs.
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilDefenceTable.h"

class CTBNwlw : public CTBCivilDefenceTable<CClassNwlw, T_NWLW_D> {
  DECLARE_DYNCREATE(CTBNwlw)
 public:
  CTBNwlw();
};
