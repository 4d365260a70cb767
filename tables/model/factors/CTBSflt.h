// CTBSflt: one stiffness factor per beam or sub-beam, the member shown and
// typed by its number. Rows are kept in member-number order.
#pragma once

#include "CClassSflt.h"
#include "framework/CTBPerMemberTable.h"

class CTBSflt : public CTBPerMemberTable<CClassSflt, T_SFLT_D> {
  DECLARE_DYNCREATE(CTBSflt)
 public:
  enum { ID_MEMBER = 0, ID_FACTOR, ID_COUNT };

  CTBSflt();
};
