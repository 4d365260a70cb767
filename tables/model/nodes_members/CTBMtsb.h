// CTBMtsb: the slab-type table: protect kind and slope type per slab member.
#pragma once

#include "tables/model/nodes_members/CTBMbtpBase.h"

class CTBMtsb : public CTBMbtpBase {
  DECLARE_DYNCREATE(CTBMtsb)
 public:
  enum { ID_PROTECT = 2, ID_SLOPE, ID_COUNT };
  static constexpr int kCategory = 4;

  CTBMtsb();

};
