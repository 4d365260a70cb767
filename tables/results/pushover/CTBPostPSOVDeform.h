// CTBPostPSOVDeform: node displacements (DX, DY, DZ, RX, RY, RZ) of the
// chosen pushover cases at the chosen steps and as envelopes over each
// case's steps, with the step of each value (CTBPostPSOVNodeDS).
#pragma once

#include "tables/results/pushover/CTBPostPSOVNodeDS.h"

class CTBPostPSOVDeform : public CTBPostPSOVNodeDS {
 public:
  CTBPostPSOVDeform();

 protected:
  CString RegisteredName() const override;
};
