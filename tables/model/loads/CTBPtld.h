// CTBPtld: the nodal loads. One row per load record: the node (shown and
// typed by its number), its story (shown), the static load case (a list of
// the cases of types D, L, W, E and EV) and the forces FX, FY, FZ and
// moments MX, MY, MZ. The record key is the database's: it sits in a hidden
// column showing the key the next new load will get. Rows stand in key
// order; a node may carry any number of loads. Also a worksheet of the node
// detail view.
#pragma once

#include "CClassNodeLoads.h"
#include "framework/CTBNodeLoadTable.h"

class CTBPtld : public CTBNodeLoadTable<CClassPtld, T_PTLD_D, &T_PTLD_D::nPontK> {
  DECLARE_DYNCREATE(CTBPtld)
 public:
  enum { ID_KEY = 0, ID_POINT, ID_STORY, ID_LOADCASE, ID_FX, ID_FY, ID_FZ, ID_MX, ID_MY, ID_MZ, ID_COUNT };

  CTBPtld();
  ~CTBPtld() override;
};
