/*
 * Keeps a vector of pages in which a page's index is also its tab index. AddTab creates, places
 * and hides a page; ShowTab then makes exactly one page visible, whether called directly or
 * through OnSelChange.
 */
#include "CDlgTabCtrl.h"

#include "CChildDialog.h"

IMPLEMENT_DYNAMIC(CDlgTabCtrl, CTabCtrl)

CDlgTabCtrl::~CDlgTabCtrl() {
  for (Page& p : m_pages) {
    if (p.bAutoDelete) delete p.pPage;
  }
}

void CDlgTabCtrl::SetPlaceHolder(CWnd* pPlaceHolder) { m_pPlaceHolder = pPlaceHolder; }

CRect CDlgTabCtrl::PageRect() const {
  CRect rc;
  // Without a usable placeholder the pages take the rectangle of the tab control itself. It is
  // read in screen coordinates and converted to the parent's client area, because the pages are
  // children of that parent.
  const CWnd* src = m_pPlaceHolder && m_pPlaceHolder->IsWindow() ? m_pPlaceHolder : this;
  if (!src->IsWindow()) return rc;
  src->GetWindowRect(&rc);
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&rc);
  return rc;
}

int CDlgTabCtrl::AddTab(CChildDialog* pPage, LPCSTR lpszLabel, UINT nIDTemplate, int bAutoDelete) {
  if (!pPage) return -1;
  // A failed creation returns before anything is stored, so the page and tab indices stay in step.
  if (!pPage->IsWindow() && !pPage->CreatePage(GetParent(), nIDTemplate)) {
    if (bAutoDelete) delete pPage;
    return -1;
  }
  CRect rc = PageRect();
  pPage->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  pPage->ShowWindow(SW_HIDE);
  int index = (int)m_pages.size();
  m_pages.push_back({pPage, bAutoDelete ? TRUE : FALSE});
  if (IsWindow()) InsertItem(index, lpszLabel ? lpszLabel : "");
  return index;
}

BOOL CDlgTabCtrl::ShowTab(int nIndex) {
  if (nIndex < 0 || nIndex >= (int)m_pages.size()) return FALSE;
  for (int i = 0; i < (int)m_pages.size(); ++i) {
    CChildDialog* p = m_pages[(size_t)i].pPage;
    if (p->IsWindow()) p->ShowWindow(i == nIndex ? SW_SHOW : SW_HIDE);
  }
  if (IsWindow() && GetCurSel() != nIndex) SetCurSel(nIndex);
  m_nShown = nIndex;
  return TRUE;
}

void CDlgTabCtrl::OnSelChange() {
  if (IsWindow()) ShowTab(GetCurSel());
}

CChildDialog* CDlgTabCtrl::GetTab(int nIndex) const {
  if (nIndex < 0 || nIndex >= (int)m_pages.size()) return nullptr;
  return m_pages[(size_t)nIndex].pPage;
}

BOOL CDlgTabCtrl::UpdateDataDlg(BOOL bSaveAndValidate) {
  BOOL ok = TRUE;
  for (Page& p : m_pages) {
    // A failing page does not stop the loop, so the later pages are still exchanged. Pages without
    // a window are skipped and do not count as failures.
    if (p.pPage->IsWindow() && !p.pPage->UpdateData(bSaveAndValidate)) ok = FALSE;
  }
  return ok;
}
