// CTBPostSIA: the stiffness irregularity check of a structure with walls:
// per story and chosen load case the drift angle, shear, stiffness, the
// stiffness of the story above, the ratio K h / (K h of the story above)
// and the remark.
#pragma once

#include "tables/results/regularity/CTBPostStiffnessDS.h"

class CTBPostSIA : public CTBPostStiffnessDS {
 public:
  CTBPostSIA();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
};
