/*
 * Keeps a button's check state in its control data, reading it directly and writing it through
 * BM_SETCHECK. A simulated click updates that state according to the style's type bits, then
 * reports BN_CLICKED to the parent.
 */
#include "CButton.h"

IMPLEMENT_DYNCREATE(CButton, CWnd)

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const { return m_pCtrl ? m_pCtrl->nCheck : 0; }

void CButton::SetCheck(int nCheck) {
  ControlData(AfxCtrlKind::Button);
  AfxCtrl::Call(this, BM_SETCHECK, (WPARAM)nCheck, 0);
}

void CButton::SetButtonStyle(UINT nStyle, BOOL) {
  m_dwStyle = (m_dwStyle & ~(DWORD)BS_TYPEMASK) | (nStyle & BS_TYPEMASK);
}

BOOL CButton::Click() {
  if (!m_hWnd || !IsWindowEnabled()) return FALSE;
  AfxControlData& d = ControlData(AfxCtrlKind::Button);
  switch (GetButtonStyle()) {
    case BS_AUTOCHECKBOX:
      d.nCheck = d.nCheck ? 0 : 1;
      break;
    case BS_AUTO3STATE:
      // Cycles through the three states: 0, 1, 2, then (2 + 1) % 3 = 0 again.
      d.nCheck = (d.nCheck + 1) % 3;
      break;
    case BS_AUTORADIOBUTTON:
      d.nCheck = 1;
      AfxCtrl::UncheckRadioGroup(this);
      break;
    default:
      break;
  }
  // Sent after the state change, so a handler calling GetCheck reads the new value.
  AfxCtrl::NotifyParent(this, BN_CLICKED);
  return TRUE;
}
