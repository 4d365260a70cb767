// CTBPostSIG: the stiffness irregularity check by drift angle: per story
// and chosen load case the angle theta as 1/n, the stiffnesses V / theta
// of the story above and the mean of up to three above (hidden at first),
// the story's own against them and the remark. Rows carry load-case bands;
// no story highlight.
#pragma once

#include "tables/results/regularity/CTBPostStiffnessDS.h"

class CTBPostSIG : public CTBPostStiffnessDS {
 public:
  CTBPostSIG();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
};
