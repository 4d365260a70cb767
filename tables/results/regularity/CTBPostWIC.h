// CTBPostWIC: the story weight-irregularity check in X (argument 0) or Y
// (nonzero). The story-drift method is read when the rows are computed; the
// result view's command overwrites it and has the table reread its records.
#pragma once

#include "framework/CTBPostDS1.h"

class CTBPostWIC : public CTBPostDS1 {
 public:
  // Drift at the centre of mass, largest drift at the end points, largest
  // drift of all vertical members.
  enum { DRIFT_AT_MASS_CENTRE = 0, DRIFT_AT_END_POINTS = 1, DRIFT_OF_VERTICAL_MEMBERS = 2 };

  explicit CTBPostWIC(int nDir) { m_nKind = 55 + (nDir != 0); }

  int m_nDriftMethod = DRIFT_AT_MASS_CENTRE;
};
