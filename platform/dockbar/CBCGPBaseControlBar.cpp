#include "CBCGPBaseControlBar.h"

IMPLEMENT_DYNAMIC(CBCGPBaseControlBar, CWnd)

BEGIN_MESSAGE_MAP(CBCGPBaseControlBar, CWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

CBCGPBaseControlBar::CBCGPBaseControlBar() = default;
CBCGPBaseControlBar::~CBCGPBaseControlBar() = default;

BOOL CBCGPBaseControlBar::IsVisible() const { return IsWindow() && IsWindowVisible(); }

void CBCGPBaseControlBar::ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate) {
  m_showCalls.push_back({bShow, bDelay, bActivate});
  if (IsWindow()) ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CBCGPBaseControlBar::SetHostedWnd(CWnd* pWnd) {
  m_pHosted = pWnd;
  LayOutHosted();
}

void CBCGPBaseControlBar::LayOutHosted() {
  // The hosted window may have been destroyed meanwhile: only a live child
  // of this bar is placed.
  if (!m_pHosted || !IsWindow()) return;
  bool isChild = false;
  for (CWnd* c : GetChildren()) isChild = isChild || c == m_pHosted;
  if (!isChild || !m_pHosted->IsWindow()) return;
  CRect rc;
  GetClientRect(&rc);
  m_pHosted->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBCGPBaseControlBar::OnSize(UINT, int, int) {
  ++m_nSizeCount;
  LayOutHosted();
}
