// CTBBeamld: the loads along beams (the beam subset of the line loads:
// beams, sub-beams, transfer girders and wall beams). A typed Member must
// name a beam or a sub-beam. Load cases of types D, L and W; all six
// directions; P1-P4 drawn red while the model checker traces.
#pragma once

#include "tables/model/loads/CTBLineLoadTable.h"

class CTBBeamld : public CTBLineLoadTable<CClassLnld, T_LNLD_D> {
  DECLARE_DYNCREATE(CTBBeamld)
 public:
  CTBBeamld();
};
