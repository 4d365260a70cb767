// CTBStaticOverOne: the read-only text control of a table's description
// rows (the rows before or after its records): a static cell whose text may
// run over the empty cells to its right. Initialize registers it with a
// grid under its own control id; the grid deletes it.
#pragma once

#include "CGXControl.h"

#define GX_IDS_CTRL_STATIC_OVERONE 52530

class CTBStaticOverOne : public CGXStatic {
  GRID_DECLARE_CONTROL(CTBStaticOverOne)
 public:
  explicit CTBStaticOverOne(CGXGridCore* pGrid) : CGXStatic(pGrid, GX_IDS_CTRL_STATIC_OVERONE) {}
  // Registers a new control with the grid unless it has one; the control
  // registered.
  static CTBStaticOverOne* Initialize(CGXGridCore* pGrid);
};
