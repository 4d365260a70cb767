// CTBSdir: the design directions of slab parts, one row per part that has
// one: the part's member (" - " and the part text for a divided slab), its
// part (hidden), the Type and the Angle. Directions are added here (a new
// row names its member, "12" or "12 - 1/2"), changed and deleted.
#pragma once

#include "tables/model/design_params/CTBSdirTable.h"

class CTBSdir : public CTBSdirTable<CTBDesignParamTable<TBSdirParam>, 3> {
  DECLARE_DYNCREATE(CTBSdir)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_PART = 2, ID_TYPE = 3, ID_ANGLE, ID_COUNT };

  CTBSdir();

  // The row shows the stored record again, whatever the members.
  BOOL OnCanceledModify() override;

 protected:
  // "12" names the one part of slab 12, "12 - 1/2" the part of that text.
  BOOL PartOfMemberText(const CString& strText, UINT& nKey) override;
};
