// CTBPhgeMUL: the pushover hinge properties whose skeleton is bilinear or
// trilinear (or their slip forms), one row per such component and member
// end of each beam-column and truss hinge (CTBHingeMulTable).
#pragma once

#include "tables/model/hinges/CTBHingeMulTable.h"

class CTBPhgeMUL : public CTBHingeMulTable<TBPhgeMulTraits> {
  DECLARE_DYNCREATE(CTBPhgeMUL)
 public:
  CTBPhgeMUL();

  // 1 lists only the hinges of the selected members, 0 all.
  void SetSelectedOnly(int bSelectedOnly) { m_bSelectedOnly = bSelectedOnly ? TRUE : FALSE; }
};
