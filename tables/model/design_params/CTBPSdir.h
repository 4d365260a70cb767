// CTBPSdir: the design directions of slab parts by physical member, the
// twin of CTBSdir: Key (hidden), the physical member, the Type and the
// Angle. Directions are added and changed here, and deleted in CTBSdir.
#pragma once

#include "tables/model/design_params/CTBSdirTable.h"

class CTBPSdir : public CTBSdirTable<CTBPDesignParamTable<TBSdirParam>, 2> {
  DECLARE_DYNCREATE(CTBPSdir)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_TYPE = 2, ID_ANGLE, ID_COUNT };

  CTBPSdir();

 protected:
  // A physical member names its part when it has exactly one slab part.
  BOOL PartOfMemberText(const CString& strText, UINT& nKey) override;
};
