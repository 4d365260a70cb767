// CTBMbln: the line-member table: one row per line member (types 200 and 207).
// Every cell is read-only: the table lists the members with number, story
// and nodes, and deleting a row deletes the member from the model.
#pragma once

#include "tables/model/nodes_members/CTBMembCategory.h"

class CTBMbln : public CTBMembCategory {
  DECLARE_DYNCREATE(CTBMbln)
 public:
  // Column ids.
  enum { ID_KEY = 0, ID_NO, ID_STORY, ID_CONNECT, ID_COUNT };

  CTBMbln();

};
