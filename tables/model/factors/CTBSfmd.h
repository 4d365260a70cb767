// CTBSfmd: a middle and a side stiffness factor per beam or sub-beam, the
// member shown and typed by its number. Rows are kept in member-number order.
#pragma once

#include "CClassSfmd.h"
#include "framework/CTBPerMemberTable.h"

class CTBSfmd : public CTBPerMemberTable<CClassSfmd, T_SFMD_D> {
  DECLARE_DYNCREATE(CTBSfmd)
 public:
  enum { ID_MEMBER = 0, ID_MIDDLE, ID_SIDE, ID_COUNT };

  CTBSfmd();
};
