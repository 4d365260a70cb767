// CTBMtbr: the brace-type table: centre or side brace per brace member. It exists only under a design code of type ST.
#pragma once

#include "tables/model/nodes_members/CTBMbtpBase.h"

class CTBMtbr : public CTBMbtpBase {
  DECLARE_DYNCREATE(CTBMtbr)
 public:
  enum { ID_KIND = 2, ID_COUNT };
  static constexpr int kCategory = 5;

  CTBMtbr();

};
