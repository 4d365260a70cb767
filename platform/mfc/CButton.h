// CButton: push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "CWnd.h"

class CButton : public CWnd {
  DECLARE_DYNCREATE(CButton)
 public:
  BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  using CWnd::Create;
  int GetCheck() const;
  void SetCheck(int nCheck);
  UINT GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
  // A user's click: an auto check box toggles, an auto radio button ticks
  // itself and unticks its group, then the parent hears BN_CLICKED. Nothing
  // happens while the button is disabled.
  BOOL Click();
};
