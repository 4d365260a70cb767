/*
 * Keeps one process-wide map from id to pane, so a pane can be shown or closed by code that knows
 * only its id. SetDockViewWithID fills the map, the show and close calls look panes up in it, and
 * the destructor takes the pane out. The map holds plain pointers and owns no pane.
 */
#include "CDockViewBase.h"

#include <map>

IMPLEMENT_DYNAMIC(CDockViewBase, CBCGPDockingControlBar)

BEGIN_MESSAGE_MAP(CDockViewBase, CBCGPDockingControlBar)
END_MESSAGE_MAP()

namespace {
// Construct-on-first-use: panes may be created by static objects of a host.
std::map<UINT, CDockViewBase*>& Registry() {
  static std::map<UINT, CDockViewBase*> panes;
  return panes;
}
}  // namespace

CDockViewBase::CDockViewBase() = default;

CDockViewBase::~CDockViewBase() {
  auto& reg = Registry();
  // Matches by pointer, not by m_nDockViewID, so no entry can go on pointing to the destroyed
  // pane.
  for (auto it = reg.begin(); it != reg.end();) {
    if (it->second == this) it = reg.erase(it);
    else ++it;
  }
}

BOOL CDockViewBase::SetDockViewWithID(UINT nID, CDockViewBase* pPane) {
  if (!pPane || nID == (UINT)-1) return FALSE;
  auto& reg = Registry();
  auto it = reg.find(nID);
  if (it != reg.end() && it->second != pPane) return FALSE;
  // The old entry goes only once the new id is known to be free, so a refused call leaves the pane
  // where it was. Moving a pane from 5 to 7 erases 5, then stores 7.
  if (pPane->m_nDockViewID != -1 && (UINT)pPane->m_nDockViewID != nID) reg.erase((UINT)pPane->m_nDockViewID);
  reg[nID] = pPane;
  pPane->m_nDockViewID = (int)nID;
  return TRUE;
}

CDockViewBase* CDockViewBase::GetDockViewFromID(UINT nID) {
  auto& reg = Registry();
  auto it = reg.find(nID);
  return it == reg.end() ? nullptr : it->second;
}

BOOL CDockViewBase::ShowDockView(UINT nID) {
  CDockViewBase* pane = GetDockViewFromID(nID);
  if (!pane || !pane->IsWindow()) return FALSE;
  pane->ShowControlBar(TRUE, FALSE, TRUE);
  if (pane->IsAutoHideMode()) pane->SlideOut(TRUE);
  return TRUE;
}

BOOL CDockViewBase::CloseDockView(UINT nID) {
  CDockViewBase* pane = GetDockViewFromID(nID);
  return pane ? pane->CloseDockViewImpl() : FALSE;
}

void CDockViewBase::CloseDockViewAll() {
  for (UINT id : GetRegisteredIDs()) CloseDockView(id);
}

std::vector<UINT> CDockViewBase::GetRegisteredIDs() {
  std::vector<UINT> ids;
  for (const auto& [id, pane] : Registry()) ids.push_back(id);
  return ids;
}

BOOL CDockViewBase::CloseDockViewImpl() {
  if (!IsWindow()) return FALSE;
  if (IsAutoHideMode()) SetAutoHideMode(FALSE, GetCurrentAlignment(), nullptr, TRUE);
  ShowControlBar(FALSE, FALSE, FALSE);
  return TRUE;
}
