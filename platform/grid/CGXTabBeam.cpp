#include "CGXTabBeam.h"

#include "gxtypes.h"

#include "CGdiObject.h"

IMPLEMENT_DYNCREATE(CGXTabBeam, CWnd)

CGXTabBeam::CGXTabBeam() = default;

CGXTabBeam::~CGXTabBeam() {
  delete m_pFontSelected;
  delete m_pFontNormal;
  m_pFontSelected = m_pFontNormal = nullptr;
}

int CGXTabBeam::InsertTab(int nTab, LPCSTR szLabel, CWnd* pExtra, BOOL bDeleteWnd) {
  CGXTabInfo info;
  info.sLabel = szLabel ? szLabel : "";
  info.pExtra = pExtra;
  info.bDeleteWnd = bDeleteWnd;
  if (nTab < 0 || nTab > GetCount()) nTab = GetCount();
  m_tabs.insert(m_tabs.begin() + nTab, info);
  if (m_nCurSel >= nTab && m_nCurSel >= 0 && GetCount() > 1) ++m_nCurSel;
  Invalidate();
  return nTab;
}

void CGXTabBeam::RemoveTab(int nTab) {
  if (nTab < 0 || nTab >= GetCount()) return;
  m_tabs.erase(m_tabs.begin() + nTab);
  if (m_nCurSel > nTab || m_nCurSel >= GetCount()) --m_nCurSel;
  Invalidate();
}

void CGXTabBeam::SetTabLabel(int nTab, LPCSTR szLabel) {
  if (nTab < 0 || nTab >= GetCount()) return;
  m_tabs[(size_t)nTab].sLabel = szLabel ? szLabel : "";
  Invalidate();
}

int CGXTabBeam::FindTab(const CWnd* pExtra) const {
  if (!pExtra) return -1;
  for (size_t i = 0; i < m_tabs.size(); ++i)
    if (m_tabs[i].pExtra == pExtra) return (int)i;
  return -1;
}

void CGXTabBeam::SimulateTabClick(int nTab) {
  if (nTab < 0 || nTab >= GetCount()) return;
  CWnd* w = m_pNotifyWnd ? m_pNotifyWnd : GetParent();
  if (w && w->m_hWnd) w->SendMessage(WM_GX_TABSWITCH, (WPARAM)nTab, 0);
}
