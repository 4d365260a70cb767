// CEdit: a single-line edit control. Setting the text notifies the parent
// with EN_CHANGE; losing and gaining the focus with EN_KILLFOCUS/EN_SETFOCUS.
#pragma once

#include "CWnd.h"

class CEdit : public CWnd {
  DECLARE_DYNCREATE(CEdit)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  using CWnd::Create;
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void GetSel(int& nStartChar, int& nEndChar) const;
  void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE);
  void Clear() { ReplaceSel(""); }
  void LimitText(int nChars = 0);
  void SetLimitText(UINT nMax) { LimitText((int)nMax); }
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  BOOL GetModify() const;
  void SetModify(BOOL bModified = TRUE);
  int GetLineCount() const { return 1; }
};
