// CTBPtmp: the nodal temperatures. One row per record: the node (shown and
// typed by its number) and its temperature. The records also name a static
// load case that no column shows: a new record goes under the model's first
// static case (refused, saying why, while the model has none), and an edited
// or pasted-over record keeps its own. The record key is the database's, in
// a hidden column showing the key the next new record will get. Rows go by
// node number, equal nodes by key.
#pragma once

#include "CClassPtmp.h"
#include "framework/CTBNodeLoadTable.h"

class CTBPtmp : public CTBNodeLoadTable<CClassPtmp, T_PTMP_D, &T_PTMP_D::nPontK> {
  DECLARE_DYNCREATE(CTBPtmp)
 public:
  enum { ID_KEY = 0, ID_POINT, ID_TEMPERATURE, ID_COUNT };

  CTBPtmp();
  ~CTBPtmp() override;

  // The key of the first static load case (ascending keys), 0 when none.
  static UINT FirstStaticCase();
};
