// CTBThik: the thickness table of walls and slabs. One row per thickness:
// its name and thickness value; the number column is hidden. Name and
// thickness are edited in the grid, the rest in the thickness editor a
// double-click opens.
#pragma once

#include "CClassThik.h"
#include "framework/CTBRecordTable.h"

class CTBThik : public CTBRecordTable<CClassThik, T_THIK_D> {
  DECLARE_DYNCREATE(CTBThik)
 public:
  // Column ids.
  enum { ID_KEY = 0, ID_NAME, ID_THICKNESS, ID_COUNT };

  CTBThik();
  ~CTBThik() override;

  // New records of a paste: those without a key (the key column is hidden)
  // get new consecutive keys.
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override;
};
