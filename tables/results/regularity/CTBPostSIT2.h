// CTBPostSIT2: the drift-per-unit-shear ratio of a story above ground to
// the story above it (check variant 2): CTBPostSIT's body with the values
// DELTA1, DELTA2 in the length unit and the heights H1, H2.
#pragma once

#include "tables/results/regularity/CTBPostSIT.h"

class CTBPostSIT2 : public CTBPostSIT {
 public:
  CTBPostSIT2();

 protected:
  CString TableName() const override;
};
