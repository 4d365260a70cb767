// CTBPostSsfc: the story shear-weight ratio table. Its allowable-ratio
// setting is read and overwritten directly by the result view's parameter
// command, which then has the table reread its records.
#pragma once

#include "framework/CTBPostDS1.h"
#include "framework/T_TB_SSFC_REF.h"

class CTBPostSsfc : public CTBPostDS1 {
 public:
  CTBPostSsfc() { m_nKind = 30; }

  T_TB_SSFC_REF m_Ref;
};
