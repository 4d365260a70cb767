// CTBMbos: the opening-slab table: one row per opening slab (type 302).
// Every cell is read-only: the table lists the members with number, story
// and nodes, and deleting a row deletes the member from the model.
#pragma once

#include "tables/model/nodes_members/CTBMembCategory.h"

class CTBMbos : public CTBMembCategory {
  DECLARE_DYNCREATE(CTBMbos)
 public:
  // Column ids.
  enum { ID_KEY = 0, ID_NO, ID_STORY, ID_CONNECT, ID_COUNT };

  CTBMbos();

};
