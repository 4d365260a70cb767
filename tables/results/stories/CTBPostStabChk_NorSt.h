// CTBPostStabChk_NorSt: the stability and P-Delta check of structures other
// than frames: per module and chosen load case the equivalent stiffness EJd,
// the structure's height, the gravity load, their ratio and the verdicts.
#pragma once

#include "tables/results/stories/CTBPostStabChkBase.h"

class CTBPostStabChk_NorSt : public CTBPostStabChkBase {
 public:
  CTBPostStabChk_NorSt() : CTBPostStabChkBase(false) { m_nKind = 47; }

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
};
