// CMyGXTabWnd: the tab window of a workbook view. When the user switches
// worksheets it does the tab window's own switching, then tells the owning
// view (OnTabSwitch).
#pragma once

#include "CGXTabWnd.h"

class CTBView;

class CMyGXTabWnd : public CGXTabWnd {
  DECLARE_DYNCREATE(CMyGXTabWnd)
 public:
  CMyGXTabWnd() = default;
  explicit CMyGXTabWnd(CTBView* pView) : m_pView(pView) {}
  ~CMyGXTabWnd() override = default;

  CTBView* GetView() const { return m_pView; }
  void SetView(CTBView* pView) { m_pView = pView; }

  LRESULT OnTabSwitchMsg(WPARAM wParam, LPARAM lParam);

 protected:
  CTBView* m_pView = nullptr;  // the owning view, null when made without one
  DECLARE_MESSAGE_MAP()
};
