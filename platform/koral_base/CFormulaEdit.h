// CFormulaEdit: a numeric edit. Besides a plain number it accepts a formula
// after '=' (the arithmetic of CFormulaCalc), so "=2*3" reads as 6.
#pragma once

#include "CEdit.h"

class CFormulaEdit : public CEdit {
  DECLARE_DYNCREATE(CFormulaEdit)
 public:
  // Nonzero when the edit holds a valid number or formula; dValue is then
  // its value (and is left unchanged otherwise).
  BOOL GetEditValue(double& dValue) const;
  // Shows a value as "%.15g".
  void SetEditValue(double dValue);
};
