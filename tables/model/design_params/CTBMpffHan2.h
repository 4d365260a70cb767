// CTBMpffHan2: the single levels of the force-component form, one row per
// member part: a level for the frequent, moderate and rare earthquake
// (levels up to 3), beside CTBMpffHan1's levels per force component of the
// same records.
#pragma once

#include "tables/model/design_params/CTBPerfLevelTable.h"

class CTBMpffHan2 : public CTBPerfLevelTable {
  DECLARE_DYNCREATE(CTBMpffHan2)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_FREQ = 2, ID_MIDD, ID_SCAR, ID_COUNT };

  CTBMpffHan2();

 protected:
  void AdjustEditedRecord(T_MPFF_D& rec) override { TBPerfLevels::ApplyByForceRule(rec); }
};
