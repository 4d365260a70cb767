// CTBSpts: the nodal supports. One row per supported node: the node (shown
// and typed by its number, stored by its key), the six restraint flags as a
// check-list, one spring value per degree of freedom (editable while the
// degree is free; a restrained degree keeps and saves the value it shows)
// and the compression-only direction of each translation. Rows are kept in
// node-number order. Also a worksheet of the node detail view.
#pragma once

#include "CClassSpts.h"
#include "framework/CTBNumberKeyTable.h"

class CTBSpts : public CTBNumberKeyTable<CClassSpts, T_SPTS_D> {
  DECLARE_DYNCREATE(CTBSpts)
 public:
  enum { ID_NODE = 0, ID_FLAG, ID_DX, ID_DY, ID_DZ, ID_RX, ID_RY, ID_RZ, ID_COMP_DX, ID_COMP_DY, ID_COMP_DZ, ID_COUNT };

  CTBSpts();
  ~CTBSpts() override;
};
