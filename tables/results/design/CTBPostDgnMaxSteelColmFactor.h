// CTBPostDgnMaxSteelColmFactor: the steel columns (101) that fail a steel
// check, with the governing value and limit of each of their seven checks
// (result-table index 173): strength and stability stresses, the shear
// stress, the axial ratio, the governing axis's slenderness and the
// plates' ratios. The verdict's eighth flag paints the hidden sequence
// field.
#pragma once

#include "tables/results/design/CTBPostDgnSteelDS.h"

class CTBPostDgnMaxSteelColmFactor : public CTBPostDgnSteelDS {
 public:
  CTBPostDgnMaxSteelColmFactor();
};
