/*
 * Implements a list box without a native control: the rows, selection, anchor and scroll position
 * live in the data behind m_pCtrl. Most operations are sent as LB_ messages through AfxCtrl::Call,
 * while simple reads and a few setters go to the data directly. Reads that touch m_pCtrl supply a
 * default while it is null.
 */
#include "CListBox.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CListBox, CWnd)

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("ListBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

#define LBCALL(msg, w, l) AfxCtrl::Call(this, msg, (WPARAM)(w), (LPARAM)(l))

int CListBox::GetCount() const { return m_pCtrl ? (int)m_pCtrl->items.size() : 0; }
int CListBox::AddString(LPCSTR s) { ControlData(AfxCtrlKind::ListBox); return (int)LBCALL(LB_ADDSTRING, 0, s); }
int CListBox::InsertString(int i, LPCSTR s) { ControlData(AfxCtrlKind::ListBox); return (int)LBCALL(LB_INSERTSTRING, i, s); }
int CListBox::DeleteString(UINT i) { return (int)LBCALL(LB_DELETESTRING, i, 0); }
void CListBox::ResetContent() { LBCALL(LB_RESETCONTENT, 0, 0); }

// On LB_ERR the caller's string is left as it was.
int CListBox::GetText(int i, CString& r) const {
  if (i < 0 || i >= GetCount()) return LB_ERR;
  r = m_pCtrl->items[(size_t)i].strText;
  return r.GetLength();
}
int CListBox::GetTextLen(int i) const { return (int)LBCALL(LB_GETTEXTLEN, i, 0); }

int CListBox::FindStringExact(int nStart, LPCSTR s) const {
  int n = GetCount();
  for (int k = 0; k < n; ++k) {
    // The search starts after nStart and wraps, so the start row comes last: with 4 rows and
    // nStart 1 the order is 2, 3, 0, 1. Passing -1 starts at row 0. An empty list never reaches
    // the modulo.
    int i = (nStart + 1 + k) % n;
    if (m_pCtrl->items[(size_t)i].strText.CompareNoCase(s) == 0) return i;
  }
  return LB_ERR;
}

DWORD_PTR CListBox::GetItemData(int i) const { return (DWORD_PTR)LBCALL(LB_GETITEMDATA, i, 0); }
int CListBox::SetItemData(int i, DWORD_PTR v) { return (int)LBCALL(LB_SETITEMDATA, i, v); }
int CListBox::GetCurSel() const { return m_pCtrl ? m_pCtrl->nCurSel : LB_ERR; }
int CListBox::SetCurSel(int i) { return (int)LBCALL(LB_SETCURSEL, i, 0); }
int CListBox::GetSel(int i) const { return (int)LBCALL(LB_GETSEL, i, 0); }
// LB_SETSEL takes the flag in wParam and the row in lParam, unlike the other row messages here.
int CListBox::SetSel(int i, BOOL b) { return (int)LBCALL(LB_SETSEL, b, i); }
int CListBox::GetSelCount() const { return m_pCtrl ? (int)LBCALL(LB_GETSELCOUNT, 0, 0) : 0; }
int CListBox::GetSelItems(int nMax, int* rg) const { return m_pCtrl ? (int)LBCALL(LB_GETSELITEMS, nMax, rg) : 0; }

// The range is inclusive and clipped to the rows: -2 to 9 on 3 rows sets 0, 1 and 2.
int CListBox::SelItemRange(BOOL b, int first, int last) {
  for (int i = std::max(0, first); i <= last && i < GetCount(); ++i) SetSel(i, b);
  return 0;
}

// The caret is the anchor field, which UserSelect also moves; a negative anchor reads as row 0.
int CListBox::GetCaretIndex() const { return m_pCtrl ? std::max(0, m_pCtrl->nAnchor) : 0; }
int CListBox::SetCaretIndex(int i, BOOL) { ControlData(AfxCtrlKind::ListBox).nAnchor = i; return 0; }
BOOL CListBox::IsMultiSel() const { return (GetStyle() & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0; }
int CListBox::GetTopIndex() const { return m_pCtrl ? m_pCtrl->nTopIndex : 0; }
int CListBox::SetTopIndex(int i) {
  // The max lets index 0 through on an empty list.
  if (i < 0 || i >= std::max(1, GetCount())) return LB_ERR;
  ControlData(AfxCtrlKind::ListBox).nTopIndex = i;
  return 0;
}
int CListBox::GetItemHeight(int) const { return m_pCtrl ? m_pCtrl->nItemHeight : 16; }
int CListBox::SetItemHeight(int, UINT cy) {
  if (cy == 0) return LB_ERR;
  ControlData(AfxCtrlKind::ListBox).nItemHeight = (int)cy;
  return 0;
}
int CListBox::GetItemRect(int i, LPRECT r) const { return (int)LBCALL(LB_GETITEMRECT, i, r); }

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const {
  LRESULT r = LBCALL(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
  // The reply packs the row in the low word and the outside flag in the high word, so 0x10003
  // means row 3, outside.
  bOutside = HIWORD((uintptr_t)r) != 0;
  return LOWORD((uintptr_t)r);
}

void CListBox::UserSelect(const std::vector<int>& rows) {
  if (!m_hWnd || !IsWindowEnabled()) return;
  ControlData(AfxCtrlKind::ListBox);
  if (IsMultiSel()) {
    SetSel(-1, FALSE);
    for (int i : rows) SetSel(i, TRUE);
    if (!rows.empty()) m_pCtrl->nAnchor = rows.back();
  } else {
    // Single selection takes just the first row given; no rows clears the selection.
    SetCurSel(rows.empty() ? -1 : rows.front());
  }
  // Sent last, so that a handler reading the selection sees the new rows.
  AfxCtrl::NotifyParent(this, LBN_SELCHANGE);
}
