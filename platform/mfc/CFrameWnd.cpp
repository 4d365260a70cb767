/*
 * Creates frames with a view from a creation context, routes their commands, and holds the single
 * application object. The context given to Create comes back in OnCreate, which has CreateView
 * make the first pane. The first CView made this way becomes the active view, from which OnCmdMsg
 * and GetActiveDocument start.
 */
#include "CFrameWnd.h"

#include "CDocument.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CLOSE()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCSTR, DWORD dwExStyle, CCreateContext* pContext) {
  m_dwExStyle = dwExStyle;
  return CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, 0, pContext);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
  auto* ctx = lpcs ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr;
  if (ctx && ctx->m_pNewViewClass) {
    // Returning -1 from WM_CREATE makes the creation of the frame itself fail.
    if (!CreateView(ctx, AFX_IDW_PANE_FIRST)) return -1;
  }
  return 0;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
  if (!pContext || !pContext->m_pNewViewClass) return nullptr;
  CWnd* pView = nullptr;
  try {
    pView = static_cast<CWnd*>(pContext->m_pNewViewClass->CreateObject());
  } catch (CException* e) {
    e->Delete();
    return nullptr;
  }
  if (!pView || !pView->IsKindOf(RUNTIME_CLASS(CWnd))) {
    delete pView;
    return nullptr;
  }
  CRect rc;
  GetClientRect(&rc);
  if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rc, this, nID, pContext)) {
    // A view whose window failed is not auto-deleted by a destroy.
    if (!pView->m_hWnd) delete pView;
    return nullptr;
  }
  // A later view does not displace the active one, and a pane that is not a CView is never made
  // active here.
  if (pView->IsKindOf(RUNTIME_CLASS(CView)) && !m_pActiveView) m_pActiveView = static_cast<CView*>(pView);
  return pView;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL) { m_pActiveView = pViewNew; }

CDocument* CFrameWnd::GetActiveDocument() {
  return m_pActiveView ? m_pActiveView->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
  ++m_nActivateCount;
  ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
  // Every view of the frame gets its initial update.
  std::vector<CWnd*> kids = m_children;
  // Walks a copy, since OnInitialUpdate may add or remove children; those without a live window
  // are skipped.
  for (CWnd* c : kids)
    if (c->IsKindOf(RUNTIME_CLASS(CView)) && ::IsWindow(c->m_hWnd)) static_cast<CView*>(c)->OnInitialUpdate();
  if (bMakeVisible) ActivateFrame();
}

void CFrameWnd::RecalcLayout(BOOL) {
  CRect rc;
  GetClientRect(&rc);
  // The first pane fills the whole client area. A size message that arrives before the pane exists
  // does nothing.
  if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) pane->MoveWindow(&rc);
}

void CFrameWnd::OnSize(UINT, int, int) { RecalcLayout(); }

void CFrameWnd::OnClose() { DestroyWindow(); }

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  // The active view (and through it the document) first, then the frame.
  CView* v = m_pActiveView;
  // The window test skips an active view whose window has already been destroyed.
  if (v && ::IsWindow(v->m_hWnd) && v->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // The application comes last, for commands that neither the view nor the frame took.
  if (CWinThread* app = AfxGetThread()) return app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  return FALSE;
}

void CFrameWnd::PostNcDestroy() {
  m_pActiveView = nullptr;
  // Deletion is deferred because callers further up the stack may still be using this frame. With
  // m_bAutoDelete off, the owner must delete it.
  if (m_bAutoDelete) AfxQueue::DeferDelete(this);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
  if (pbMaximized) *pbMaximized = FALSE;
  return m_pActiveChild;
}

namespace {
// Built on first use, so the accessors below work even during static initialisation.
CWinApp& TheApp() {
  static CWinApp app;
  return app;
}
}  // namespace

CWinThread* AfxGetThread() { return &TheApp(); }
CWinApp* AfxGetApp() { return &TheApp(); }
// Null until someone sets m_pMainWnd; DoModal then runs without a parent.
CWnd* AfxGetMainWnd() { return TheApp().m_pMainWnd; }
