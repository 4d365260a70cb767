// CTBMbcl: the column table: one row per column member (type 101). The engineer changes the material, the
// section and the beta angle of existing members; number, story and nodes
// are shown read-only.
#pragma once

#include "tables/model/nodes_members/CTBMembCategory.h"

class CTBMbcl : public CTBMembCategory {
  DECLARE_DYNCREATE(CTBMbcl)
 public:
  // Column ids.
  enum { ID_KEY = 0, ID_NO, ID_STORY, ID_MATL, ID_SECT, ID_BETA, ID_CONNECT, ID_COUNT };

  CTBMbcl();

};
