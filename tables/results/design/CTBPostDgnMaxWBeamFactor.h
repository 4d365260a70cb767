// CTBPostDgnMaxWBeamFactor: the concrete wall beams (210) that fail a
// design check, with the governing value and limit of each check
// (result-table index 170). It offers every design member whatever the
// checker's tracer; loading a record follows the tracer as every max table.
#pragma once

#include "tables/results/design/CTBPostDgnBeamKindDS.h"

class CTBPostDgnMaxWBeamFactor : public CTBPostDgnBeamKindDS {
 public:
  CTBPostDgnMaxWBeamFactor();

 protected:
  int ReadResult(UINT nMemb) override;
};
