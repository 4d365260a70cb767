/*
 * Reads and writes the edit's window text as a double, leaving the parsing of numbers and formulas
 * to CFormulaCalc::ParseNumber.
 */
#include "CFormulaEdit.h"

#include "CFormulaCalc.h"

IMPLEMENT_DYNCREATE(CFormulaEdit, CEdit)

BOOL CFormulaEdit::GetEditValue(double& dValue) const {
  CString text;
  GetWindowText(text);
  double v = 0;
  if (!CFormulaCalc::ParseNumber(text, v)) return FALSE;
  dValue = v;
  return TRUE;
}

void CFormulaEdit::SetEditValue(double dValue) {
  CString text;
  text.Format("%.15g", dValue);
  SetWindowText(text);
}
