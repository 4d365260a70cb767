#include "CTitleCtrlView.h"

#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CTitleCtrlView, CView)

CTitleCtrlView::CTitleCtrlView() = default;
CTitleCtrlView::~CTitleCtrlView() = default;

void CTitleCtrlView::SetWindowTitleName(LPCSTR lpszTitle) {
  m_strTitleName = lpszTitle ? lpszTitle : "";
  if (CFrameWnd* pFrame = GetParentFrame()) pFrame->SetWindowText(m_strTitleName);
}
