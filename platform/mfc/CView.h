// CView: a window attached to a document. Views delete themselves after
// their window is destroyed and leave their document when deleted.
#pragma once

#include "CWnd.h"

class CDocument;
class CDC;
class CPrintInfo;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  CView();
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  CDocument* m_pDocument = nullptr;

  // The base delivers hint 0 without an object to OnUpdate.
  virtual void OnInitialUpdate();
  // The base invalidates the view.
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
  virtual void OnDraw(CDC* pDC);
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {}

  // Printing.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
  BOOL DoPreparePrinting(CPrintInfo* pInfo);

  // Commands go to the view, then to its document.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  void PostNcDestroy() override;

 protected:
  int OnCreate(LPCREATESTRUCT lpcs);
  void OnPaint();
  DECLARE_MESSAGE_MAP()
};

// Passed to frames and views on creation.
struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  void* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  class CFrameWnd* m_pCurrentFrame = nullptr;
};
