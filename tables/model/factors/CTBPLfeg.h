// CTBPLfeg: the seismic grades of CTBLfeg by physical member: one row per
// part, showing the physical member the part belongs to. The grade cells
// that fit the physical member's material type can be edited.
#pragma once

#include "CClassLfeg.h"
#include "framework/CTBPhysPartTable.h"
#include "tables/model/factors/TBSeismicGrades.h"

class CTBPLfeg : public TBSeismicGrades::CTBGradeTable<CTBPhysPartTable<CClassLfeg, T_LFEG_D>> {
  DECLARE_DYNCREATE(CTBPLfeg)
 public:
  enum {
    ID_CONCRETE_INNER = ID_FIRST_VALUE, ID_CONCRETE_STRUCT, ID_STEEL_INNER, ID_STEEL_STRUCT, ID_SRC_INNER,
    ID_SRC_STRUCT, ID_COUNT
  };

  CTBPLfeg();

 protected:
  // By the physical member's material type alone.
  BOOL CellsOfPart(UINT nKey, TBSeismicGrades::SCells& cells) override;
};
