// CTBPostTIC2: the torsional irregularity check along Y (CTBPostTIC's
// body on the records' second value set; kind 58 as CTBPostTIC).
#pragma once

#include "tables/results/regularity/CTBPostTIC.h"

class CTBPostTIC2 : public CTBPostTIC {
 public:
  CTBPostTIC2() : CTBPostTIC(1) {}

 protected:
  CString TableName() const override;
};
