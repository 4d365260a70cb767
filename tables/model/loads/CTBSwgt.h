// CTBSwgt: the self-weight loads. One row per record: the member (shown and
// typed by its number), the static load case its weight acts in (the none
// text: in no case, stored as case 0) and the factors X, Y and Z. The record
// key is the database's, in a hidden column showing the key the next new
// record will get. A member may carry any number of records; rows go by
// member number, equal members by key.
#pragma once

#include "CClassSwgt.h"
#include "framework/CTBMemberLoadTable.h"

class CTBSwgt : public CTBMemberLoadTable<CClassSwgt, T_SWGT_D, &T_SWGT_D::nMembK> {
  DECLARE_DYNCREATE(CTBSwgt)
 public:
  enum { ID_KEY = 0, ID_MEMBER, ID_LOADCASE, ID_X, ID_Y, ID_Z, ID_COUNT };

  CTBSwgt();
  ~CTBSwgt() override;
};
