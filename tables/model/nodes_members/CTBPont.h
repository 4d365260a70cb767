// CTBPont: the node table. One row per node: number, story, the story's
// top level and the node's X, Y and absolute Z. Only X and Y are edited
// here; number, story, level and Z are shown read-only. Rows are ordered by
// level, then node number.
#pragma once

#include "CClassPont.h"
#include "framework/CTBRecordTable.h"

class CTBPont : public CTBRecordTable<CClassPont, T_PONT_D> {
  DECLARE_DYNCREATE(CTBPont)
 public:
  // Column ids.
  enum {
    ID_KEY = 0, ID_NO, ID_STORY, ID_LEVEL, ID_X, ID_Y, ID_Z, ID_NAME, ID_PLAN_NO, ID_COUNT
  };

  CTBPont();
  ~CTBPont() override;

  // The preference callback registered for "TBPont".
  static void PrefInfo(CArray<STBPrefItem>* pItems);
};
