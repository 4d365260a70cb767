// CTBWallld: the loads on walls (the wall subset of the line loads). A typed
// Member must name a wall. Load cases of types D and L; a wall load acts
// Normal to the wall (code 3, local z) or in global Z (6); another code
// shows an empty Direction.
#pragma once

#include "tables/model/loads/CTBLineLoadTable.h"

class CTBWallld : public CTBLineLoadTable<CClassLnld, T_LNLD_D> {
  DECLARE_DYNCREATE(CTBWallld)
 public:
  CTBWallld();
};
