#include "framework/CDockView.h"

#include "CDBDoc.h"
#include "CFrameWnd.h"

namespace {

// The pane's frame window: tells the pane when it is destroyed by anyone
// but the pane, so the pane forgets the frame and its view at once.
class CDockViewFrame : public CFrameWnd {
 public:
  explicit CDockViewFrame(CDockView* pPane) : m_pPane(pPane) {}
  CDockView* m_pPane;

 protected:
  void PostNcDestroy() override {
    if (CDockView* pPane = m_pPane) {
      m_pPane = nullptr;
      pPane->OnHostedFrameDestroyed();
    }
    CFrameWnd::PostNcDestroy();
  }
};

void DetachFrame(CFrameWnd* pFrame) {
  if (auto* p = dynamic_cast<CDockViewFrame*>(pFrame)) p->m_pPane = nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDockView, CDockViewBase)

BEGIN_MESSAGE_MAP(CDockView, CDockViewBase)
  ON_WM_SIZE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDockView::CDockView() = default;

CDockView::~CDockView() {
  DetachFrame(m_pFrame);
  m_pView = nullptr;
  m_bViewCreated = 0;
  m_pFrame = nullptr;
}

void CDockView::SetInitData(UINT nID, void* pParam) {
  // The base takes the id into the pane when the registration succeeds.
  CDockViewBase::SetDockViewWithID(nID, this);
}

BOOL CDockView::IsViewCreated() const {
  return m_nDockViewID != -1 && m_pView && m_pView->GetSafeHwnd() ? TRUE : FALSE;
}

CView* CDockView::GetOrCreateView() {
  if (!IsViewCreated()) {
    if (!_CreateView()) return nullptr;
    OnAfterCreateView();
  }
  return m_pView;
}

BOOL CDockView::ShowDockView() { return CDockViewBase::ShowDockView((UINT)m_nDockViewID); }

BOOL CDockView::CloseDockViewImpl() {
  if (!GetSafeHwnd() || !::IsWindow(m_hWnd)) return FALSE;
  if (IsAutoHideMode()) SetAutoHideMode(FALSE, GetCurrentAlignment(), nullptr, TRUE);
  ShowControlBar(FALSE, FALSE, FALSE);
  _DestroyView();
  return TRUE;
}

void CDockView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  if (lHint != 18 || !GetSafeHwnd() || !::IsWindow(m_hWnd)) return;
  CDockViewBase::CloseDockView((UINT)m_nDockViewID);
}

BOOL CDockView::_CreateView() {
  if (m_pView) return FALSE;
  // Without a database document the view could not hear any hint: make
  // nothing at all rather than a frame to throw away.
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (!pDoc) return FALSE;
  CRect rc;
  if (m_hWnd) GetClientRect(&rc);
  auto* pFrame = new CDockViewFrame(this);
  if (!pFrame->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rc, this, nullptr, 0, nullptr)) {
    if (!pFrame->GetSafeHwnd()) delete pFrame;
    return FALSE;
  }
  pFrame->ShowWindow(SW_SHOW);
  CCreateContext ctx;
  ctx.m_pNewViewClass = GetRuntimeViewClass();
  CView* pView = dynamic_cast<CView*>(pFrame->CreateView(&ctx, AFX_IDW_PANE_FIRST));
  if (!pView) {
    // The frame (with whatever it made) goes with its window.
    pFrame->m_pPane = nullptr;
    pFrame->DestroyWindow();
    return FALSE;
  }
  pDoc->AddView(pView);
  m_pView = pView;
  m_pFrame = pFrame;
  m_bViewCreated = 1;
  return TRUE;
}

void CDockView::_DestroyView() {
  if (!m_pView || !m_bViewCreated) return;
  m_bViewCreated = 0;
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (!pDoc) return;
  if (m_pView->GetDocument() == pDoc) pDoc->RemoveView(m_pView);
  if (m_pFrame && m_pFrame->GetSafeHwnd() && ::IsWindow(m_pFrame->m_hWnd)) {
    DetachFrame(m_pFrame);
    m_pFrame->DestroyWindow();
  }
  m_pFrame = nullptr;
  m_pView = nullptr;
}

void CDockView::OnHostedFrameDestroyed() {
  if (m_pView) {
    if (CDBDoc* pDoc = CDBDoc::m_pDBDoc)
      if (m_pView->GetDocument() == pDoc) pDoc->RemoveView(m_pView);
  }
  m_pView = nullptr;
  m_pFrame = nullptr;
  m_bViewCreated = 0;
}

CView* CDockView::_CreateView_sub(CRuntimeClass* pViewClass) {
  if (!pViewClass) return nullptr;
  CView* pView = nullptr;
  try {
    CObject* pObject = pViewClass->CreateObject();
    if (!pObject) AfxThrowMemoryException();
    pView = dynamic_cast<CView*>(pObject);
    if (!pView) {
      delete pObject;
      return nullptr;
    }
  } catch (CException* e) {
    e->Delete();
    return nullptr;
  }
  if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, (UINT)-1, nullptr)) {
    if (!pView->GetSafeHwnd()) delete pView;
    return nullptr;
  }
  return pView;
}

void CDockView::LayOutView() {
  CRect rc;
  if (m_hWnd) GetClientRect(&rc);
  rc.right += 4;
  rc.bottom += 4;
  if (!IsViewCreated()) return;
  const UINT nFlags = 0x14;  // SWP_NOZORDER | SWP_NOACTIVATE
  if (m_pFrame) m_pFrame->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), nFlags);
  m_pView->SetWindowPos(nullptr, rc.left, rc.top, rc.Width() - 2, rc.Height() - 2, nFlags);
}

void CDockView::OnSize(UINT nType, int cx, int cy) {
  LayOutView();
  CBCGPBaseControlBar::OnSize(nType, cx, cy);
}

void CDockView::OnDestroy() {
  _DestroyView();
  CBCGPDockingControlBar::OnDestroy();
}
