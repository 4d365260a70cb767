// CTBMtcm: the column-type table: bottom, transfer, corner, voluntary and protect column per column member.
#pragma once

#include "tables/model/nodes_members/CTBMbtpBase.h"

class CTBMtcm : public CTBMbtpBase {
  DECLARE_DYNCREATE(CTBMtcm)
 public:
  enum { ID_BOTTOM = 2, ID_TRANSFER, ID_CORNER, ID_VOLUNTARY, ID_PROTECT, ID_COUNT };
  static constexpr int kCategory = 1;

  CTBMtcm();

};
