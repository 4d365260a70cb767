/*
 * Keeps tab labels and the current index in the control data that CWnd owns. Inserting or
 * selecting creates that data when it is absent; the queries answer 0, empty text or -1 without
 * it. Inserting and deleting edit the data directly, while selection goes through the control's
 * message handling.
 */
#include "CTabCtrl.h"

IMPLEMENT_DYNCREATE(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("SysTabControl32", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CTabCtrl::GetItemCount() const { return m_pCtrl ? (int)m_pCtrl->items.size() : 0; }

int CTabCtrl::InsertItem(int nItem, LPCSTR lpszItem) {
  AfxControlData& d = ControlData(AfxCtrlKind::Tab);
  if (nItem < 0) return -1;
  if (nItem > (int)d.items.size()) nItem = (int)d.items.size();
  AfxListItem it;
  it.strText = lpszItem ? lpszItem : "";
  d.items.insert(d.items.begin() + nItem, it);
  // The first tab becomes current. Later, inserting at or before the current tab moves the index
  // along with it: current 1 and an insert at 0 give 2.
  if (d.nCurSel < 0) d.nCurSel = 0;
  else if (d.nCurSel >= nItem && d.items.size() > 1) ++d.nCurSel;
  return nItem;
}

BOOL CTabCtrl::DeleteItem(int nItem) {
  if (nItem < 0 || nItem >= GetItemCount()) return FALSE;
  AfxControlData& d = *m_pCtrl;
  d.items.erase(d.items.begin() + nItem);
  // Pulls an index beyond the end back to the last tab, or to -1 when no tab is left.
  if (d.nCurSel >= (int)d.items.size()) d.nCurSel = (int)d.items.size() - 1;
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  if (m_pCtrl) {
    m_pCtrl->items.clear();
    m_pCtrl->nCurSel = -1;
  }
  return TRUE;
}

CString CTabCtrl::GetItemText(int nItem) const {
  return (nItem >= 0 && nItem < GetItemCount()) ? m_pCtrl->items[(size_t)nItem].strText : CString();
}

int CTabCtrl::GetCurSel() const { return m_pCtrl ? m_pCtrl->nCurSel : -1; }

int CTabCtrl::SetCurSel(int nItem) {
  ControlData(AfxCtrlKind::Tab);
  return (int)AfxCtrl::Call(this, TCM_SETCURSEL, (WPARAM)nItem, 0);
}
