// CTBMtmp: the element temperatures. One row per member that has them: the
// member (shown and typed by its number; it is the record's key, so naming
// another member moves the record there), the member's story (shown, never
// typed) and the temperatures P and M. A member has at most one record: a
// row naming a member that has one already is refused, naming it. Also a
// worksheet of the member detail view.
#pragma once

#include "CClassMtmp.h"
#include "framework/CTBMemberLoadTable.h"

class CTBMtmp : public CTBMemberLoadTable<CClassMtmp, T_MTMP_D> {
  DECLARE_DYNCREATE(CTBMtmp)
 public:
  enum { ID_KEY = 0, ID_MEMBER, ID_STORY, ID_TEMPP, ID_TEMPM, ID_COUNT };

  CTBMtmp();
  ~CTBMtmp() override;
};
