// CTBMpff: the performance levels of member parts in the single form, one
// row per part: a level for the frequent, moderate and rare earthquake
// (levels up to 4) and the performance member type.
#pragma once

#include "tables/model/design_params/CTBPerfLevelTable.h"

class CTBMpff : public CTBPerfLevelTable {
  DECLARE_DYNCREATE(CTBMpff)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_FREQ = 2, ID_MIDD, ID_SCAR, ID_MEMBER_TYPE, ID_COUNT };

  CTBMpff();

 protected:
  // A row saved here clears the word the single form keeps beside the
  // levels; a paste leaves it as read.
  void AdjustEditedRecord(T_MPFF_D& rec) override { rec.nReserve1 = 0; }
};
