// A grid view: a CView that is a grid core. The tab window's placeholder
// worksheet is exactly this class.
#pragma once

#include "CGXGridCore.h"
#include "CView.h"

class CGXGridView : public CView, public CGXGridCore {
  DECLARE_DYNCREATE(CGXGridView)
 public:
  CGXGridView();
  ~CGXGridView() override;

  CWnd* GridWnd() override { return this; }

  // The first update runs the grid's initialisation.
  void OnInitialUpdate() override;
  void OnDraw(CDC* pDC) override;
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

  void OnLButtonDown(UINT nFlags, CPoint point) { DoLButtonDown(nFlags, point); }
  void OnLButtonDblClk(UINT nFlags, CPoint point) { DoLButtonDblClk(nFlags, point); }
  void OnRButtonDown(UINT nFlags, CPoint point) { DoRButtonDown(nFlags, point); }
  void OnSetFocus(CWnd* pOldWnd) { DoSetFocus(); }
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { ProcessKeys(nChar, nRepCnt, nFlags); }

  DECLARE_MESSAGE_MAP()
};
