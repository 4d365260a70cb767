// CBCGPDockingControlBar: a bar that docks at an edge of its frame, floats,
// or collapses to its edge in auto-hide mode.
#pragma once

#include "CBCGPBaseControlBar.h"

class CBCGPDockingControlBar : public CBCGPBaseControlBar {
  DECLARE_DYNAMIC(CBCGPDockingControlBar)
 public:
  CBCGPDockingControlBar();
  ~CBCGPDockingControlBar() override;

  // Creates the bar's window as a child of pParentWnd (visible when dwStyle
  // has WS_VISIBLE). The alignment comes from the CBRS_ALIGN_* bits of
  // dwStyle, left when none is given.
  virtual BOOL Create(LPCSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                      DWORD dwStyle, DWORD dwTabbedStyle = 0, DWORD dwBCGStyle = 0);
  using CWnd::Create;

  // Auto-hide: the bar collapses to a tab at dwAlignment's edge.
  virtual BOOL IsAutoHideMode() const { return m_bAutoHide; }
  virtual CBCGPAutoHideToolBar* SetAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                CBCGPAutoHideToolBar* pCurrAutoHideBar = nullptr,
                                                BOOL bUseTimer = TRUE);
  struct AutoHideCall {
    BOOL bMode;
    DWORD dwAlignment;
    CBCGPAutoHideToolBar* pBar;
    BOOL bUseTimer;
  };
  const std::vector<AutoHideCall>& GetAutoHideCalls() const { return m_autoHideCalls; }
  // While auto-hidden the bar shows only when slid out.
  void SlideOut(BOOL bOut) { m_bSlidOut = bOut; }
  BOOL IsVisible() const override;

  // Docking and floating.
  virtual BOOL DockToFrame(DWORD dwAlignment);
  virtual BOOL FloatControlBar(const CRect& rectFloat);
  BOOL IsFloating() const { return m_bFloating; }
  BOOL IsDocked() const { return !m_bFloating; }

  // Destroy handling of the bar; counted for tests.
  void OnDestroy();
  int GetDestroyCount() const { return m_nDestroyCount; }

  const CString& GetCaption() const { return m_strCaption; }

 protected:
  BOOL m_bAutoHide = FALSE;
  BOOL m_bSlidOut = FALSE;
  BOOL m_bFloating = FALSE;
  CString m_strCaption;
  int m_nDestroyCount = 0;
  std::vector<AutoHideCall> m_autoHideCalls;
  DECLARE_MESSAGE_MAP()
};
