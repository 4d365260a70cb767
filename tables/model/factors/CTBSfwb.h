// CTBSfwb: one further stiffness factor per beam or sub-beam, the member
// shown and typed by its number. Rows are kept in member-number order.
#pragma once

#include "CClassSfwb.h"
#include "framework/CTBPerMemberTable.h"

class CTBSfwb : public CTBPerMemberTable<CClassSfwb, T_SFWB_D> {
  DECLARE_DYNCREATE(CTBSfwb)
 public:
  enum { ID_MEMBER = 0, ID_FACTOR, ID_COUNT };

  CTBSfwb();
};
