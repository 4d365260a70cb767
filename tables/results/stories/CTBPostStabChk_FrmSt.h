// CTBPostStabChk_FrmSt: the stability and P-Delta check of frame
// structures: per story and chosen load case the story stiffness Di, the
// story height, the gravity load above, their ratio and the verdicts.
#pragma once

#include "tables/results/stories/CTBPostStabChkBase.h"

class CTBPostStabChk_FrmSt : public CTBPostStabChkBase {
 public:
  CTBPostStabChk_FrmSt() : CTBPostStabChkBase(true) { m_nKind = 48; }

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
};
