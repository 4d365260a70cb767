// CTBMbsl: the slab table: one row per slab (type 301) that is not part of
// a stair. The engineer changes a slab's material, thickness, slab type,
// loading type and load angle; a slab whose type is defined in plan shows
// the type its story's plan gives.
#pragma once

#include "tables/model/nodes_members/CTBMembCategory.h"

class CTBMbsl : public CTBMembCategory {
  DECLARE_DYNCREATE(CTBMbsl)
 public:
  // Column ids.
  enum {
    ID_KEY = 0,
    ID_NO,
    ID_STORY,
    ID_MATL,
    ID_THIK,
    ID_CONNECT,
    ID_SLAB_TYPE,
    ID_LOADING_TYPE,
    ID_LOAD_ANGLE,
    ID_COUNT
  };

  CTBMbsl();

};
