/*
 * Stores a check mark and an enabled flag in each list row; a bad index is ignored on writes and
 * reads as 0 or FALSE.
 */
#include "CCheckListBox.h"

IMPLEMENT_DYNCREATE(CCheckListBox, CListBox)

void CCheckListBox::SetCheck(int i, int nCheck) {
  if (i >= 0 && i < GetCount()) m_pCtrl->items[(size_t)i].nCheck = nCheck;
}

int CCheckListBox::GetCheck(int i) const {
  return (i >= 0 && i < GetCount()) ? m_pCtrl->items[(size_t)i].nCheck : 0;
}

void CCheckListBox::Enable(int i, BOOL bEnabled) {
  if (i >= 0 && i < GetCount()) m_pCtrl->items[(size_t)i].bEnabled = bEnabled ? TRUE : FALSE;
}

BOOL CCheckListBox::IsEnabled(int i) const {
  return (i >= 0 && i < GetCount()) ? m_pCtrl->items[(size_t)i].bEnabled : FALSE;
}

BOOL CCheckListBox::UserToggle(int i) {
  // IsEnabled also rejects an out-of-range row, which keeps the indexing below in bounds.
  if (!m_hWnd || !IsWindowEnabled() || !IsEnabled(i)) return FALSE;
  AfxListItem& it = m_pCtrl->items[(size_t)i];
  it.nCheck = it.nCheck ? 0 : 1;
  AfxCtrl::NotifyParent(this, CLBN_CHKCHANGE);
  return TRUE;
}
