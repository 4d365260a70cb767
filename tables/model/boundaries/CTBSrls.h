// CTBSrls: the plate edge releases. One row per release record: the member
// (shown and typed by number, stored by its key), three flag characters
// (Fz, Mx, My) and the side the release applies to.
#pragma once

#include "CClassSrls.h"
#include "tables/model/boundaries/CTBMembBndrTable.h"

class CTBSrls : public CTBMembBndrTable<CClassSrls, T_SRLS_D> {
  DECLARE_DYNCREATE(CTBSrls)
 public:
  enum { ID_MEMBER = 0, ID_RELEASE, ID_SIDE, ID_COUNT };

  CTBSrls();
  ~CTBSrls() override;
};
