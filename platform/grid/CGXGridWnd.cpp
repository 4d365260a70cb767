#include "CGXGridWnd.h"

IMPLEMENT_DYNCREATE(CGXGridWnd, CWnd)

BEGIN_MESSAGE_MAP(CGXGridWnd, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_SETFOCUS()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CGXGridWnd::CGXGridWnd() = default;

CGXGridWnd::~CGXGridWnd() {
  // The window goes while the grid part is still whole.
  if (m_hWnd) DestroyWindow();
}

BOOL CGXGridWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("GXWND", "", dwStyle, rect, pParentWnd, nID, nullptr);
}
