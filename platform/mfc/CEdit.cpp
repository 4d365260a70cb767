/*
 * Implements selection, replacement and flags of an edit control. The text is the window's
 * m_strText, while selection, limit and modified flag sit in the control data.
 */
#include "CEdit.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CEdit, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("Edit", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  AfxControlData& d = ControlData(AfxCtrlKind::Edit);
  int len = m_strText.GetLength();
  // A negative start collapses the selection at the end of the text. With 5 characters, (2, -1)
  // selects 2 to 5.
  if (nStartChar < 0) { d.nSelStart = d.nSelEnd = len; return; }
  if (nEndChar < 0 || nEndChar > len) nEndChar = len;
  if (nStartChar > len) nStartChar = len;
  d.nSelStart = nStartChar;
  d.nSelEnd = nEndChar;
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  nStartChar = m_pCtrl ? m_pCtrl->nSelStart : 0;
  nEndChar = m_pCtrl ? m_pCtrl->nSelEnd : 0;
}

void CEdit::ReplaceSel(LPCSTR lpszNewText, BOOL) {
  AfxControlData& d = ControlData(AfxCtrlKind::Edit);
  int len = m_strText.GetLength();
  // The selection may be reversed or reach past a shortened text. For "abcdef" with 4 to 1, a is 1
  // and b is 4, so inserting "X" gives "aXef".
  int a = std::min(std::max(0, std::min(d.nSelStart, d.nSelEnd)), len);
  int b = std::min(std::max(0, std::max(d.nSelStart, d.nSelEnd)), len);
  CString t = m_strText.Left(a) + (lpszNewText ? lpszNewText : "") + m_strText.Mid(b);
  // Caret and flag are set before SetWindowText, whose change handlers may read them.
  d.nSelStart = d.nSelEnd = a + (int)std::string(lpszNewText ? lpszNewText : "").size();
  d.bModified = TRUE;
  SetWindowText(t);
}

void CEdit::LimitText(int nChars) { ControlData(AfxCtrlKind::Edit).nLimitText = nChars; }

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
  ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
  return TRUE;
}

BOOL CEdit::GetModify() const { return m_pCtrl ? m_pCtrl->bModified : FALSE; }
void CEdit::SetModify(BOOL bModified) { ControlData(AfxCtrlKind::Edit).bModified = bModified; }
