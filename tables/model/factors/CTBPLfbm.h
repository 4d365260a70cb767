// CTBPLfbm: the beam force-adjustment factors of CTBLfbm by physical
// member: one row per part, showing the physical member the part belongs
// to and the factor. Key and Member can become the current cell (the
// Member is checked and never stored).
#pragma once

#include "CClassLfbm.h"
#include "framework/CTBPhysPartTable.h"

class CTBPLfbm : public CTBPhysPartTable<CClassLfbm, T_LFBM_D> {
  DECLARE_DYNCREATE(CTBPLfbm)
 public:
  enum { ID_FACTOR = ID_FIRST_VALUE, ID_COUNT };

  CTBPLfbm();

  BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_LFBM_D& rec) override {
    return ParsePFactorRow(texts, colMap, nKey, rec);
  }
};
