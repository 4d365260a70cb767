// CTBNdld: a worksheet of the civil-defence load workbook, the nuclear-weapon
// blast load on door frames, in the door frames' load case.
#pragma once

#include "CClassCivilLoads.h"
#include "tables/model/loads/CTBCivilDefenceTable.h"

class CTBNdld : public CTBCivilDefenceTable<CClassNdld, T_NDLD_D> {
  DECLARE_DYNCREATE(CTBNdld)
 public:
  CTBNdld();
};
