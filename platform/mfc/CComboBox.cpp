/*
 * Runs a combo box on shared control data, changing rows mostly through CB_ messages and reading
 * text and selection directly. SetCurSel also copies the chosen row's text into the window text,
 * and both SelectString and UserSelect go through it to keep the two in step.
 */
#include "CComboBox.h"

IMPLEMENT_DYNCREATE(CComboBox, CWnd)

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("ComboBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

#define CBCALL(msg, w, l) AfxCtrl::Call(this, msg, (WPARAM)(w), (LPARAM)(l))

int CComboBox::GetCount() const { return m_pCtrl ? (int)m_pCtrl->items.size() : 0; }
int CComboBox::AddString(LPCSTR s) { ControlData(AfxCtrlKind::ComboBox); return (int)CBCALL(CB_ADDSTRING, 0, s); }
int CComboBox::InsertString(int i, LPCSTR s) { ControlData(AfxCtrlKind::ComboBox); return (int)CBCALL(CB_INSERTSTRING, i, s); }
int CComboBox::DeleteString(UINT i) { return (int)CBCALL(CB_DELETESTRING, i, 0); }
void CComboBox::ResetContent() {
  CBCALL(CB_RESETCONTENT, 0, 0);
  // The low two style bits hold the combo type. Only a drop-down list loses its text here; other
  // types keep what their edit box shows.
  if ((GetStyle() & 3) == CBS_DROPDOWNLIST) m_strText.Empty();
}
int CComboBox::GetCurSel() const { return m_pCtrl ? m_pCtrl->nCurSel : CB_ERR; }

int CComboBox::SetCurSel(int i) {
  ControlData(AfxCtrlKind::ComboBox);
  int r = (int)CBCALL(CB_SETCURSEL, i, 0);
  // The selected row's text shows in the box.
  m_strText = r >= 0 ? m_pCtrl->items[(size_t)r].strText : CString();
  return r;
}

DWORD_PTR CComboBox::GetItemData(int i) const { return (DWORD_PTR)CBCALL(CB_GETITEMDATA, i, 0); }
int CComboBox::SetItemData(int i, DWORD_PTR v) { return (int)CBCALL(CB_SETITEMDATA, i, v); }

int CComboBox::GetLBText(int i, CString& r) const {
  // On a bad index the caller's string is left untouched.
  if (i < 0 || i >= GetCount()) return CB_ERR;
  r = m_pCtrl->items[(size_t)i].strText;
  return r.GetLength();
}

int CComboBox::GetLBTextLen(int i) const {
  return (i < 0 || i >= GetCount()) ? CB_ERR : m_pCtrl->items[(size_t)i].strText.GetLength();
}

int CComboBox::FindStringExact(int nStart, LPCSTR s) const {
  int n = GetCount();
  for (int k = 0; k < n; ++k) {
    // The search starts after nStart and wraps round: with 3 rows, nStart 1 visits 2, 0, 1, and
    // nStart -1 visits 0, 1, 2.
    int i = (nStart + 1 + k) % n;
    if (m_pCtrl->items[(size_t)i].strText.CompareNoCase(s) == 0) return i;
  }
  return CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, LPCSTR s) {
  int n = GetCount();
  size_t len = std::string(s ? s : "").size();
  for (int k = 0; k < n; ++k) {
    int i = (nStartAfter + 1 + k) % n;
    // Compares only the first len characters and ignores case, so "ab" selects a row "Abc", unlike
    // the whole-string match in FindStringExact.
    if (_strnicmp(m_pCtrl->items[(size_t)i].strText, s ? s : "", len) == 0) return SetCurSel(i);
  }
  return CB_ERR;
}

BOOL CComboBox::UserSelect(int i) {
  if (!m_hWnd || !IsWindowEnabled() || i < 0 || i >= GetCount()) return FALSE;
  SetCurSel(i);
  // SetCurSel does not notify by itself here, so the parent is told once, after the selection and
  // text are updated.
  AfxCtrl::NotifyParent(this, CBN_SELCHANGE);
  return TRUE;
}
