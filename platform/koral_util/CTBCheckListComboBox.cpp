/*
 * Converts between a text of '0' and '1' characters and a DWORD, the leftmost character being bit
 * 0: "101" gives 5, and 5 with n = 3 gives "101" again.
 */
#include "CTBCheckListComboBox.h"

#include <cstring>
#include <string>

DWORD CTBCheckListComboBox::GetValueNum(LPCSTR lpszText) {
  DWORD value = 0;
  if (!lpszText) return value;
  for (int k = 0; k < 32 && lpszText[k]; ++k)
    if (lpszText[k] == '1') value |= (DWORD)1 << k;
  return value;
}

CString CTBCheckListComboBox::GetValueStr(DWORD dwValue, int n) {
  if (n < 0) n = 0;
  // Shifting a 32-bit DWORD by 32 or more would be undefined.
  if (n > 32) n = 32;
  std::string s((size_t)n, '0');
  for (int k = 0; k < n; ++k)
    if (dwValue & ((DWORD)1 << k)) s[(size_t)k] = '1';
  return CString(s.c_str());
}

BOOL CTBCheckListComboBox::IsFlagText(LPCSTR lpszText, int n) {
  if (!lpszText || (int)std::strlen(lpszText) != n) return FALSE;
  for (int k = 0; k < n; ++k)
    if (lpszText[k] != '0' && lpszText[k] != '1') return FALSE;
  return TRUE;
}
