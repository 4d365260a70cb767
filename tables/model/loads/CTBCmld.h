// CTBCmld: the loads along columns, a database table of their own (every
// record is this table's). A typed Member must name a column or a member of
// type 207. Load cases of types D, L and W; four directions are offered
// (local y, local z, global X, global Y), all six are read and shown.
#pragma once

#include "tables/model/loads/CTBLineLoadTable.h"

class CTBCmld : public CTBLineLoadTable<CClassCmld, T_CMLD_D> {
  DECLARE_DYNCREATE(CTBCmld)
 public:
  CTBCmld();
};
