#include "framework/CMyGXTabWnd.h"

#include "framework/CTBView.h"
#include "framework/TBCommandIDs.h"

IMPLEMENT_DYNCREATE(CMyGXTabWnd, CGXTabWnd)

BEGIN_MESSAGE_MAP(CMyGXTabWnd, CGXTabWnd)
  ON_MESSAGE(WM_TB_GX_TABSWITCH, OnTabSwitchMsg)
END_MESSAGE_MAP()

LRESULT CMyGXTabWnd::OnTabSwitchMsg(WPARAM wParam, LPARAM) {
  OnSwitchTab(wParam, 0);
  if (m_pView) m_pView->OnTabSwitch();
  return 0;
}
