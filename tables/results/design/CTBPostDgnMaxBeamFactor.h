// CTBPostDgnMaxBeamFactor: the concrete beams, transfer girders and
// sub-beams (201, 204, 205) that fail a design check, with the governing
// value and limit of each check (result-table index 167). Its offered
// members follow the checker's tracer.
#pragma once

#include "tables/results/design/CTBPostDgnBeamKindDS.h"

class CTBPostDgnMaxBeamFactor : public CTBPostDgnBeamKindDS {
 public:
  CTBPostDgnMaxBeamFactor();

 protected:
  int ReadResult(UINT nMemb) override;
};
