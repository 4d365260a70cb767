// CFormulaCalc: the arithmetic that number cells and numeric edits accept
// after a leading '=': numbers (decimal, with an optional exponent), + - * /
// (also the signs U+2212, U+00D7 and U+00F7), unary signs and parentheses,
// with the usual precedence. Blanks may stand between tokens, not inside a
// number.
#pragma once

#include "CString.h"

class CFormulaCalc {
 public:
  // Evaluates an expression (without the '='). FALSE for a malformed
  // expression, a division by zero or a result that is not finite.
  static BOOL Evaluate(LPCSTR lpszExpr, double& value);
  // A text beginning with '=' (after blanks) is replaced by "%.15g" of its
  // value and TRUE is returned. Any other text, and a formula that does not
  // evaluate, stays unchanged and gives FALSE.
  static BOOL ConvertFormulaToValue(CString& text);
  // A number as typed: blanks around it are allowed, the whole text must be
  // the number; a text beginning with '=' is evaluated. FALSE otherwise.
  static BOOL ParseNumber(LPCSTR lpszText, double& value);
};
