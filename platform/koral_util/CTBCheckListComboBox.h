// CTBCheckListComboBox: the texts of a check-list combo cell. Such a cell
// holds one character per item of its list, '1' for a ticked item and '0'
// for one that is not; these helpers turn that text into a bit set and back
// (bit k for the character k places from the left).
#pragma once

#include "CString.h"
#include "afxtypes.h"

class CTBCheckListComboBox {
 public:
  // Bit k set when character k of the text is '1'; every other character
  // (and everything past the 32nd) leaves its bit clear.
  static DWORD GetValueNum(LPCSTR lpszText);
  // n characters, character k '1' exactly when bit k of the value is set
  // (n is clamped to 0..32).
  static CString GetValueStr(DWORD dwValue, int n);
  // Whether the text is exactly n characters, each '0' or '1'.
  static BOOL IsFlagText(LPCSTR lpszText, int n);
};
