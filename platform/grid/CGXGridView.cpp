#include "CGXGridView.h"

IMPLEMENT_DYNCREATE(CGXGridView, CView)

BEGIN_MESSAGE_MAP(CGXGridView, CView)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_SETFOCUS()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CGXGridView::CGXGridView() = default;

CGXGridView::~CGXGridView() {
  if (m_hWnd) DestroyWindow();
}

void CGXGridView::OnInitialUpdate() {
  OnGridInitialUpdate();
  CView::OnInitialUpdate();
}

void CGXGridView::OnDraw(CDC* pDC) { OnGridDraw(pDC); }
void CGXGridView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) { OnGridPrepareDC(pDC, pInfo); }
void CGXGridView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) { OnGridBeginPrinting(pDC, pInfo); }
void CGXGridView::OnPrint(CDC* pDC, CPrintInfo* pInfo) { OnGridPrint(pDC, pInfo); }
void CGXGridView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) { OnGridEndPrinting(pDC, pInfo); }
