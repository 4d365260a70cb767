/*
 * Keeps a bar's edge, floating and auto-hide state as plain members, from which visibility is
 * worked out on demand. Floating and auto-hide exclude each other: collapsing a bar ends floating,
 * and a collapsed bar refuses to float. Only creation and floating act on the window.
 */
#include "CBCGPDockingControlBar.h"

IMPLEMENT_DYNAMIC(CBCGPDockingControlBar, CBCGPBaseControlBar)

BEGIN_MESSAGE_MAP(CBCGPDockingControlBar, CBCGPBaseControlBar)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CBCGPDockingControlBar::CBCGPDockingControlBar() = default;
CBCGPDockingControlBar::~CBCGPDockingControlBar() = default;

BOOL CBCGPDockingControlBar::Create(LPCSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL, UINT nID,
                                    DWORD dwStyle, DWORD, DWORD) {
  m_strCaption = lpszCaption ? lpszCaption : "";
  if (dwStyle & CBRS_ALIGN_ANY) SetCurrentAlignment(dwStyle & CBRS_ALIGN_ANY);
  // Edge bits are bar flags, not window styles: 0x50002000 docks at the top and creates with
  // 0x50000000.
  DWORD wndStyle = (dwStyle & ~(DWORD)CBRS_ALIGN_ANY) | WS_CHILD;
  return CWnd::Create("BCGPDockingControlBar", m_strCaption, wndStyle, rect, pParentWnd, nID, nullptr);
}

CBCGPAutoHideToolBar* CBCGPDockingControlBar::SetAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                              CBCGPAutoHideToolBar* pCurrAutoHideBar,
                                                              BOOL bUseTimer) {
  m_autoHideCalls.push_back({bMode, dwAlignment, pCurrAutoHideBar, bUseTimer});
  m_bAutoHide = bMode;
  m_bSlidOut = FALSE;
  // Without an edge bit the old edge stays; passing 0 on would store no edge.
  if (dwAlignment & CBRS_ALIGN_ANY) SetCurrentAlignment(dwAlignment);
  if (bMode) m_bFloating = FALSE;
  return nullptr;
}

BOOL CBCGPDockingControlBar::IsVisible() const {
  if (!CBCGPBaseControlBar::IsVisible()) return FALSE;
  return !m_bAutoHide || m_bSlidOut;
}

BOOL CBCGPDockingControlBar::DockToFrame(DWORD dwAlignment) {
  // Refused before any state changes, so CBRS_FLOAT_MULTI alone (0x0040) leaves a floating bar
  // floating.
  if (!(dwAlignment & CBRS_ALIGN_ANY)) return FALSE;
  SetCurrentAlignment(dwAlignment);
  m_bFloating = FALSE;
  return TRUE;
}

BOOL CBCGPDockingControlBar::FloatControlBar(const CRect& rectFloat) {
  if (m_bAutoHide) return FALSE;  // an auto-hidden bar must be pinned first
  m_bFloating = TRUE;
  // Before the window exists only the flag is kept; rectFloat is not remembered.
  if (IsWindow()) MoveWindow(rectFloat);
  return TRUE;
}

void CBCGPDockingControlBar::OnDestroy() {
  ++m_nDestroyCount;
  CWnd::OnDestroy();
}
