// CTBMbst: the stair table: one row per stair flight or landing (slabs of
// a stair). Beside the stair's own thickness it shows the transformed
// thickness of a flight: its thickness plus the flight's increment.
#pragma once

#include "tables/model/nodes_members/CTBMembCategory.h"

class CTBMbst : public CTBMembCategory {
  DECLARE_DYNCREATE(CTBMbst)
 public:
  // Column ids.
  enum {
    ID_KEY = 0,
    ID_NO,
    ID_STORY,
    ID_MATL,
    ID_THIK,
    ID_TRANS_THIK,
    ID_CONNECT,
    ID_SLAB_TYPE,
    ID_LOADING_TYPE,
    ID_LOAD_ANGLE,
    ID_COUNT
  };

  CTBMbst();

};
