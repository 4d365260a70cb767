// CTBVisibleCtrl: hides or shows grid columns of a result grid on purpose.
// A hidden column keeps its texts and still sorts.
#pragma once

#include "afx.h"
#include "gxtypes.h"

class CTBCore;

class CTBVisibleCtrl {
 public:
  explicit CTBVisibleCtrl(CTBCore* pCore) : m_pCore(pCore) {}
  // Grid columns first..last; flag 1 hides, 0 shows.
  BOOL HideColsByIntend(ROWCOL nFirst, ROWCOL nLast, int nFlag);

 private:
  CTBCore* m_pCore;
};
