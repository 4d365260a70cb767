// Cells with three states that follow other cells of their row: editable,
// read-only or disabled (or the column's own style), and a row's own choice
// list. The three-state companion of STBDependentCells
// (framework/TBColumnHelpers.h): nothing is stored per cell, the states are
// composed from the row's texts (the pending text of a controlling cell
// being edited) whenever a cell's style is asked for.
#pragma once

#include <span>

#include "CString.h"

enum class TBCellState : unsigned char { Keep = 0, Edit, ReadOnly, Disabled };

struct STBDependentStates {
  std::span<const int> controls;  // controlling column ids
  int nFirst, nLast;              // the dependent column ids nFirst..nLast
  // states[id - nFirst] of each dependent cell from the controlling texts
  // (texts[k] of controls[k]); every entry starts as Keep.
  void (*pfnRule)(const CString* texts, TBCellState* states);
  // A dependent column whose choice list is the row's own (-1: none); the
  // table sets each row's list when it writes the row.
  int nListCol = -1;
};
