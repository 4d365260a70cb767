/*
 * Finds list items by item data and controls by id, then acts on them through their methods or by
 * messages. Null or missing controls are skipped or answered with a failure value, so callers need
 * not test for them first.
 */
#include "CDlgUtil.h"

#include "CButton.h"
#include "CCheckListBox.h"
#include "CComboBox.h"

namespace {
// Shared lookup of the check-list functions. It scans from the top, so the first of several equal
// items wins; -1 also covers a null list and one without a window.
int FindData(CCheckListBox* pList, DWORD_PTR dwItemData) {
  if (!pList || !pList->IsWindow()) return -1;
  for (int i = 0; i < pList->GetCount(); ++i)
    if (pList->GetItemData(i) == dwItemData) return i;
  return -1;
}
}  // namespace

BOOL CDlgUtil::CLBSetCheck(CCheckListBox* pList, DWORD_PTR dwItemData, int nCheck) {
  int i = FindData(pList, dwItemData);
  if (i < 0) return FALSE;
  pList->SetCheck(i, nCheck);
  return TRUE;
}

int CDlgUtil::CLBGetCheck(CCheckListBox* pList, DWORD_PTR dwItemData) {
  int i = FindData(pList, dwItemData);
  // -1 sets a missing item apart from an unchecked one, which gives 0.
  return i < 0 ? -1 : pList->GetCheck(i);
}

BOOL CDlgUtil::CLBEnable(CCheckListBox* pList, DWORD_PTR dwItemData, BOOL bEnable) {
  int i = FindData(pList, dwItemData);
  if (i < 0) return FALSE;
  pList->Enable(i, bEnable);
  return TRUE;
}

void CDlgUtil::CtrlRadioSetCheck(CWnd* pDlg, const CArray<UINT, UINT>& ids, int nIndex) {
  if (!pDlg) return;
  // The rest of the list is cleared explicitly instead of relying on the dialog's button grouping.
  // With three ids and nIndex 1 the buttons become clear, checked, clear.
  for (int i = 0; i < ids.GetSize(); ++i) {
    CWnd* w = pDlg->GetDlgItem((int)ids[i]);
    if (!w) continue;
    w->SendMessage(BM_SETCHECK, i == nIndex ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

int CDlgUtil::CtrlRadioGetCheck(CWnd* pDlg, const CArray<UINT, UINT>& ids) {
  if (!pDlg) return -1;
  for (int i = 0; i < ids.GetSize(); ++i) {
    CWnd* w = pDlg->GetDlgItem((int)ids[i]);
    // A missing control is passed over but keeps its place: ids[2] still answers 2 when ids[1]
    // does not exist.
    if (w && w->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED) return i;
  }
  return -1;
}

void CDlgUtil::CtrlEnable(CWnd* pDlg, const CArray<UINT, UINT>& ids, BOOL bEnable) {
  if (!pDlg) return;
  for (UINT id : ids)
    if (CWnd* w = pDlg->GetDlgItem((int)id)) w->EnableWindow(bEnable);
}

void CDlgUtil::CtrlShow(CWnd* pDlg, const CArray<UINT, UINT>& ids, BOOL bShow) {
  if (!pDlg) return;
  for (UINT id : ids)
    if (CWnd* w = pDlg->GetDlgItem((int)id)) w->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

BOOL CDlgUtil::ComboSelectByData(CComboBox* pCombo, DWORD_PTR dwItemData) {
  if (!pCombo || !pCombo->IsWindow()) return FALSE;
  for (int i = 0; i < pCombo->GetCount(); ++i) {
    if (pCombo->GetItemData(i) == dwItemData) {
      pCombo->SetCurSel(i);
      return TRUE;
    }
  }
  return FALSE;
}

DWORD_PTR CDlgUtil::ComboGetSelData(CComboBox* pCombo, DWORD_PTR dwDefault) {
  if (!pCombo || !pCombo->IsWindow()) return dwDefault;
  int sel = pCombo->GetCurSel();
  // With nothing selected the index is negative and must not be used to fetch item data.
  return sel < 0 ? dwDefault : pCombo->GetItemData(sel);
}
