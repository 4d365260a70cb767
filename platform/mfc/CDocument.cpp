/*
 * Keeps the list of views and each view's m_pDocument in step. AddView and RemoveView change both
 * together, the destructor clears the pointers of the views that remain, and UpdateAllViews
 * broadcasts over a copy of the list.
 */
#include "CDocument.h"

#include <algorithm>

#include "CView.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() = default;

CDocument::~CDocument() {
  for (CView* v : m_views) v->m_pDocument = nullptr;
}

void CDocument::AddView(CView* pView) {
  if (!pView || HasView(pView)) return;
  m_views.push_back(pView);
  pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
  auto it = std::find(m_views.begin(), m_views.end(), pView);
  if (it == m_views.end()) return;
  m_views.erase(it);
  // The view may have been added to another document since; that newer link is left alone.
  if (pView->m_pDocument == this) pView->m_pDocument = nullptr;
}

BOOL CDocument::HasView(const CView* pView) const {
  return std::find(m_views.begin(), m_views.end(), pView) != m_views.end();
}

// A POSITION is the 1-based index of the next view.
POSITION CDocument::GetFirstViewPosition() const {
  return m_views.empty() ? nullptr : reinterpret_cast<POSITION>((uintptr_t)1);
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
  uintptr_t i = reinterpret_cast<uintptr_t>(rPosition);
  // With three views the positions run 1, 2, 3 and then null. An index left too large by a removal
  // ends the walk.
  if (i == 0 || i > m_views.size()) {
    rPosition = nullptr;
    return nullptr;
  }
  CView* v = m_views[i - 1];
  rPosition = (i < m_views.size()) ? reinterpret_cast<POSITION>(i + 1) : nullptr;
  return v;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
  // A view may close its frame (and so itself) while it handles the hint:
  // deletion waits until the broadcast is over.
  AfxQueue::DispatchGuard guard;
  std::vector<CView*> snapshot = m_views;
  for (CView* v : snapshot) {
    // HasView compares pointers only, so a view that was removed meanwhile is not dereferenced.
    if (v == pSender || !HasView(v)) continue;
    v->OnUpdate(pSender, lHint, pHint);
  }
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
