// CTBMbwl: the wall table: one row per wall (type 202). The engineer
// changes a wall's material and thickness.
#pragma once

#include "tables/model/nodes_members/CTBMembCategory.h"

class CTBMbwl : public CTBMembCategory {
  DECLARE_DYNCREATE(CTBMbwl)
 public:
  // Column ids.
  enum { ID_KEY = 0, ID_NO, ID_STORY, ID_MATL, ID_THIK, ID_CONNECT, ID_COUNT };

  CTBMbwl();

};
