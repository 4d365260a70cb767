// CTBLfeg: seismic grades of member parts, one row per part: the part's
// member (with the part's text when the member has several parts) and six
// grades, of which only the pair that fits the member's material can be
// edited (TBSeismicGrades.h).
#pragma once

#include "CClassLfeg.h"
#include "framework/CTBPartTable.h"
#include "tables/model/factors/TBSeismicGrades.h"

class CTBLfeg : public TBSeismicGrades::CTBGradeTable<CTBPartTable<CClassLfeg, T_LFEG_D>> {
  DECLARE_DYNCREATE(CTBLfeg)
 public:
  enum {
    ID_CONCRETE_INNER = ID_FIRST_VALUE, ID_CONCRETE_STRUCT, ID_STEEL_INNER, ID_STEEL_STRUCT, ID_SRC_INNER,
    ID_SRC_STRUCT, ID_COUNT
  };

  CTBLfeg();

 protected:
  // By the member's section, else its applied material, else its type.
  BOOL CellsOfPart(UINT nKey, TBSeismicGrades::SCells& cells) override;
};
