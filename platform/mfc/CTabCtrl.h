// CTabCtrl: tab labels and the current tab.
#pragma once

#include "CWnd.h"

class CTabCtrl : public CWnd {
  DECLARE_DYNCREATE(CTabCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  using CWnd::Create;
  int GetItemCount() const;
  // An index past the end appends and a negative one is refused; returns the index really used, or
  // -1.
  int InsertItem(int nItem, LPCSTR lpszItem);
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  CString GetItemText(int nItem) const;
  int GetCurSel() const;
  int SetCurSel(int nItem);
};
