#include "CGXTabWnd.h"

#include "CGXGridView.h"
#include "CView.h"
#include "gxtypes.h"

IMPLEMENT_DYNCREATE(CGXTabWnd, CWnd)

BEGIN_MESSAGE_MAP(CGXTabWnd, CWnd)
  ON_MESSAGE(WM_GX_TABSWITCH, OnSwitchTab)
END_MESSAGE_MAP()

CGXTabWnd::CGXTabWnd() = default;

CGXTabWnd::~CGXTabWnd() {
  if (m_hWnd) DestroyWindow();
}

BOOL CGXTabWnd::Create(CWnd* pParentWnd, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, UINT nID,
                       CRuntimeClass* pFirstViewClass, CCreateContext* pContext) {
  if (!CWnd::Create("GXTABWND", lpszWindowName ? lpszWindowName : "", dwStyle, rect, pParentWnd, nID, nullptr))
    return FALSE;
  m_beam.Create("GXTABBEAM", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this, AFX_IDW_PANE_LAST);
  m_beam.SetNotifyWnd(this);
  if (pFirstViewClass) {
    if (!CreateView(pFirstViewClass, "Sheet1", pContext)) return FALSE;
    m_bPlaceholder = pFirstViewClass == RUNTIME_CLASS(CGXGridView);
  }
  RecalcLayout();
  return TRUE;
}

CWnd* CGXTabWnd::CreateView(CRuntimeClass* pViewClass, LPCSTR szLabel, CCreateContext* pContext, UINT nID) {
  if (!pViewClass || !m_hWnd) return nullptr;
  CObject* obj = pViewClass->CreateObject();
  CWnd* w = DYNAMIC_DOWNCAST(CWnd, obj);
  if (!w) {
    delete obj;
    return nullptr;
  }
  CCreateContext ctx;
  if (pContext) ctx = *pContext;
  ctx.m_pNewViewClass = pViewClass;
  if (!w->Create(nullptr, "", WS_CHILD, CRect(0, 0, 1, 1), this, nID ? nID : GetNextID(), &ctx)) {
    DeleteOwnedWnd(w);
    return nullptr;
  }
  // A view created here gets its first update at once.
  if (CView* v = DYNAMIC_DOWNCAST(CView, w)) v->OnInitialUpdate();
  int i = m_beam.InsertTab(-1, szLabel, w, TRUE);
  if (m_beam.GetCurSel() < 0) OnSwitchTab((WPARAM)i, 0);
  RecalcLayout();
  return w;
}

int CGXTabWnd::AttachWnd(CWnd* pWnd, LPCSTR szLabel) {
  if (!pWnd) return -1;
  if (pWnd->m_hWnd && pWnd->GetParent() != this) pWnd->SetParent(this);
  int i = m_beam.InsertTab(-1, szLabel, pWnd, FALSE);
  if (m_bPlaceholder && GetTabCount() > 1) {
    // The first real worksheet replaces the placeholder.
    m_bPlaceholder = FALSE;
    RemoveTab(0);
    i = FindTab(pWnd);
  }
  if (m_beam.GetCurSel() < 0) OnSwitchTab((WPARAM)i, 0);
  RecalcLayout();
  return i;
}

void CGXTabWnd::DeleteOwnedWnd(CWnd* pWnd) {
  if (!pWnd) return;
  BOOL isView = pWnd->IsKindOf(RUNTIME_CLASS(CView));
  if (pWnd->m_hWnd) {
    pWnd->DestroyWindow();
    // Views delete themselves after their window is gone.
    if (isView) return;
  }
  delete pWnd;
}

BOOL CGXTabWnd::RemoveTab(int nTab) {
  if (nTab < 0 || nTab >= GetTabCount()) return FALSE;
  CGXTabInfo info = m_beam.GetTab(nTab);
  BOOL wasActive = m_beam.GetCurSel() == nTab;
  if (nTab == 0) m_bPlaceholder = FALSE;
  m_beam.RemoveTab(nTab);
  if (info.pExtra && info.pExtra->m_hWnd) info.pExtra->ShowWindow(SW_HIDE);
  if (info.bDeleteWnd) DeleteOwnedWnd(info.pExtra);
  if (wasActive && GetTabCount() > 0) {
    int next = nTab < GetTabCount() ? nTab : GetTabCount() - 1;
    m_beam.SetCurSel(-1);
    OnSwitchTab((WPARAM)next, 0);
  }
  RecalcLayout();
  return TRUE;
}

CWnd* CGXTabWnd::GetTabWnd(int nTab) const {
  if (nTab < 0 || nTab >= GetTabCount()) return nullptr;
  return m_beam.GetTab(nTab).pExtra;
}

CString CGXTabWnd::GetTabName(int nTab) const {
  if (nTab < 0 || nTab >= GetTabCount()) return CString();
  return m_beam.GetTab(nTab).sLabel;
}

void CGXTabWnd::SetTabName(int nTab, LPCSTR szLabel) {
  m_beam.SetTabLabel(nTab, szLabel);
  if (m_beam.m_hWnd) m_beam.Invalidate();
}

CWnd* CGXTabWnd::GetActivePane() const { return GetTabWnd(GetActiveTab()); }

BOOL CGXTabWnd::ActivateTab(int nTab) {
  if (nTab < 0 || nTab >= GetTabCount() || !m_hWnd) return FALSE;
  if (nTab == GetActiveTab()) return TRUE;
  SendMessage(WM_GX_TABSWITCH, (WPARAM)nTab, 0);
  return GetActiveTab() == nTab;
}

UINT CGXTabWnd::GetNextID() { return m_nNextID++; }

LRESULT CGXTabWnd::OnSwitchTab(WPARAM wParam, LPARAM) {
  int nTab = (int)wParam;
  if (nTab < 0 || nTab >= GetTabCount()) return 0;
  m_beam.SetCurSel(nTab);
  for (int i = 0; i < GetTabCount(); ++i) {
    CWnd* w = m_beam.GetTab(i).pExtra;
    if (w && w->m_hWnd) w->ShowWindow(i == nTab ? SW_SHOW : SW_HIDE);
  }
  RecalcLayout();
  return 0;
}

void CGXTabWnd::RecalcLayout() {
  ++m_nLayoutCount;
  if (!m_hWnd) return;
  CRect rc;
  GetClientRect(&rc);
  int beamH = m_nBeamHeight;
  int paneH = rc.Height() > beamH ? rc.Height() - beamH : 0;
  if (m_beam.m_hWnd) m_beam.MoveWindow(0, paneH, rc.Width() < m_nBeamWidth ? rc.Width() : m_nBeamWidth, beamH, FALSE);
  for (int i = 0; i < GetTabCount(); ++i) {
    CWnd* w = m_beam.GetTab(i).pExtra;
    if (w && w->m_hWnd) w->MoveWindow(0, 0, rc.Width(), paneH, FALSE);
  }
}
