// The docking-bar layer: control bars that a frame docks at one of its edges,
// floats, or keeps collapsed at an edge (auto-hide). Headless: docking,
// floating and auto-hide change state only; nothing is drawn.
#pragma once

#include <vector>

#include "afxwin.h"

// Alignment of a bar (the edge it is docked at).
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT)
#define CBRS_TOP (CBRS_ALIGN_TOP)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM)
#define CBRS_FLOAT_MULTI 0x0040L

class CBCGPAutoHideToolBar;

class CBCGPBaseControlBar : public CWnd {
  DECLARE_DYNAMIC(CBCGPBaseControlBar)
 public:
  CBCGPBaseControlBar();
  ~CBCGPBaseControlBar() override;

  // The edge the bar is docked at (CBRS_ALIGN_*); CBRS_ALIGN_LEFT initially.
  virtual DWORD GetCurrentAlignment() const { return m_dwAlignment; }
  virtual void SetCurrentAlignment(DWORD dwAlignment) { m_dwAlignment = dwAlignment & CBRS_ALIGN_ANY; }

  // Shown state of the bar: a bar is visible when its window exists and is
  // shown (and, when auto-hidden, slid out).
  virtual BOOL IsVisible() const;
  virtual void ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate);

  struct ShowCall {
    BOOL bShow, bDelay, bActivate;
  };
  const std::vector<ShowCall>& GetShowCalls() const { return m_showCalls; }

  // An optional child window that the bar keeps laid over its whole client
  // area on every size change. Bars that place their children themselves
  // leave it null.
  void SetHostedWnd(CWnd* pWnd);
  CWnd* GetHostedWnd() const { return m_pHosted; }

  // Size handling: counts the call and lays out the hosted window, if any.
  void OnSize(UINT nType, int cx, int cy);
  int GetSizeCount() const { return m_nSizeCount; }

 protected:
  DWORD m_dwAlignment = CBRS_ALIGN_LEFT;
  std::vector<ShowCall> m_showCalls;
  int m_nSizeCount = 0;
  CWnd* m_pHosted = nullptr;
  void LayOutHosted();
  DECLARE_MESSAGE_MAP()
};
