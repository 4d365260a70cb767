/*
 * Finds message handlers by walking a target's chained message maps and runs them for commands and
 * update-UI queries. CCmdUI::DoUpdate enters the same route, passing itself as the extra argument
 * so the handler can fill it in.
 */
#include "CCmdTarget.h"

#include "afxui.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // A null pfn ends a table, and the null base pointer below ends the whole chain.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
      if (e->nMessage != nMessage) continue;
      if (nMessage == WM_COMMAND || nMessage == WM_NOTIFY) {
        // Commands and notifications must match the code and fall within the inclusive id range;
        // other messages match on number alone.
        if (e->nCode == nCode && nID >= e->nID && nID <= e->nLastID) return e;
      } else {
        return e;
      }
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void*) {
  const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_COMMAND, (UINT)nCode, nID);
  if (!e) return FALSE;
  if ((UINT)nCode == CN_UPDATE_COMMAND_UI) {
    CCmdUI* ui = static_cast<CCmdUI*>(pExtra);
    // Cleared before the call so that only this handler's ContinueRouting can make the query count
    // as unanswered.
    if (ui) ui->m_bContinueRouting = FALSE;
    e->pfn(this, (WPARAM)nID, 0, pExtra);
    return ui ? !ui->m_bContinueRouting : TRUE;
  }
  return e->pfn(this, (WPARAM)nID, 0, pExtra) != 0;
}

void CCmdTarget::BeginWaitCursor() { AfxUI::BeginWaitCursor(); }
void CCmdTarget::EndWaitCursor() { AfxUI::EndWaitCursor(); }
void CCmdTarget::RestoreWaitCursor() {}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget) {
  if (!pTarget) return FALSE;
  return pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, nullptr);
}
