// CTBPostDgnMaxSteelBeamFactor: the steel beams, transfer girders and
// sub-beams (201, 204, 205) that fail a steel check, with the governing
// value and limit of each of their eight checks (result-table index 172):
// strength and stability stresses, the shear stresses at the web's centre
// and at the web-flange junction, the slenderness, the plates' ratios and
// the haunch, whose values are shown only where the code and the member
// call for it.
#pragma once

#include "tables/results/design/CTBPostDgnSteelDS.h"

class CTBPostDgnMaxSteelBeamFactor : public CTBPostDgnSteelDS {
 public:
  CTBPostDgnMaxSteelBeamFactor();
};
