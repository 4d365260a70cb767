// CTBLfcw: force-adjustment factors of column and wall parts, one row per
// part: the part's member (with the part's text when the member has several
// parts), the factor and the forces it applies to.
#pragma once

#include "CClassLfcw.h"
#include "framework/CTBPartTable.h"

class CTBLfcw : public CTBPartTable<CClassLfcw, T_LFCW_D> {
  DECLARE_DYNCREATE(CTBLfcw)
 public:
  enum { ID_FACTOR = ID_FIRST_VALUE, ID_FORCE, ID_COUNT };

  CTBLfcw();

 protected:
  // The Force column is the check list of the three forces.
  void OnInitColumns() override;
};
