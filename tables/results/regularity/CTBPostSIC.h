// CTBPostSIC: the stiffness irregularity check of a frame structure: per
// story and chosen load case the drift, shear, stiffness, the stiffness of
// the story above (KU1) and the mean of up to three above (KU123), the two
// ratios and the remark. After each redraw the group title over KU1 and
// KU123 carries the force-per-length unit.
#pragma once

#include "tables/results/regularity/CTBPostStiffnessDS.h"

class CTBPostSIC : public CTBPostStiffnessDS {
 public:
  CTBPostSIC();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void AfterRedrawTable() override;
};
