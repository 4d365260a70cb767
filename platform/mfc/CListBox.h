// CListBox: a list of texts with item data; single, multiple or extended
// selection. Rows are GetItemHeight pixels high, from the top of the client
// area down, starting at the top index.
#pragma once

#include "CWnd.h"

class CListBox : public CWnd {
  DECLARE_DYNCREATE(CListBox)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  using CWnd::Create;

  int GetCount() const;
  int AddString(LPCSTR lpszItem);
  int InsertString(int nIndex, LPCSTR lpszItem);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetText(int nIndex, CString& rString) const;
  int GetTextLen(int nIndex) const;
  int FindStringExact(int nIndexStart, LPCSTR lpszFind) const;
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  void* GetItemDataPtr(int nIndex) const { return (void*)GetItemData(nIndex); }
  int SetItemDataPtr(int nIndex, void* p) { return SetItemData(nIndex, (DWORD_PTR)p); }

  // Single selection.
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  // Multiple selection.
  int GetSel(int nIndex) const;
  int SetSel(int nIndex, BOOL bSelect = TRUE);  // nIndex -1: every row
  int GetSelCount() const;
  int GetSelItems(int nMaxItems, int* rgIndex) const;
  int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem);
  int GetCaretIndex() const;
  int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);
  BOOL IsMultiSel() const;

  int GetTopIndex() const;
  int SetTopIndex(int nIndex);
  int GetItemHeight(int nIndex = 0) const;
  int SetItemHeight(int nIndex, UINT cyItemHeight);
  int GetItemRect(int nIndex, LPRECT lpRect) const;
  // The row at a client point; bOutside is TRUE when the point is not on a
  // row (then the nearest row is returned).
  UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;

  // A user's selection: replaces the selection and notifies LBN_SELCHANGE.
  void UserSelect(const std::vector<int>& rows);
};

