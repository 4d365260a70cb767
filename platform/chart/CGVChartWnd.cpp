#include "CGVChartWnd.h"

BOOL CGVChartWnd::RenderPNG(const char* pszPath, CString* pError) const {
  if (!m_pGraph) {
    if (pError) *pError = "no chart bound to the window";
    return FALSE;
  }
  RECT rc{};
  GetClientRect(&rc);
  return m_pGraph->RenderPNG(pszPath, rc.right - rc.left, rc.bottom - rc.top, pError);
}
