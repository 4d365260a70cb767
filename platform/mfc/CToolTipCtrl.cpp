/*
 * Keeps a list of tools, each identified by a window handle and a tool id, in the control data
 * that CWnd owns. Adding and activating create that data on demand, while lookups without it
 * return empty text, zero or FALSE. Relayed events and updates are sent to the control itself as
 * messages, and the counts are read back from its data.
 */
#include "CToolTipCtrl.h"

IMPLEMENT_DYNCREATE(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
  // The tip is a popup owned by the window it serves.
  BOOL ok = CWnd::Create("tooltips_class32", nullptr, WS_POPUP | dwStyle, CRect(0, 0, 0, 0), nullptr, 0);
  // Create was given no parent, so the tip is not among the children of the window it serves; the
  // link is made here, only after success.
  if (ok) SetOwner(pParentWnd);
  return ok;
}

void CToolTipCtrl::Activate(BOOL bActivate) { ControlData(AfxCtrlKind::ToolTip).bActive = bActivate ? TRUE : FALSE; }
BOOL CToolTipCtrl::IsActive() const { return m_pCtrl ? m_pCtrl->bActive : FALSE; }

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  if (!pWnd) return FALSE;
  AfxToolInfo t;
  // The handle is copied now, so pWnd needs its window before the call for later lookups to match.
  t.hWnd = pWnd->m_hWnd;
  t.nIDTool = nIDTool;
  t.strText = lpszText ? lpszText : "";
  if (lpRectTool) t.rect = *lpRectTool;
  // Duplicates are kept: DelTool then removes the first match, GetToolText reads the first, and
  // UpdateTipText changes every one.
  ControlData(AfxCtrlKind::ToolTip).tools.push_back(t);
  return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
  if (!m_pCtrl || !pWnd) return;
  auto& v = m_pCtrl->tools;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (it->hWnd == pWnd->m_hWnd && it->nIDTool == nIDTool) {
      v.erase(it);
      // Erasing invalidates the iterator, so the loop must not go on.
      return;
    }
  }
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
  if (!m_pCtrl || !pWnd) return;
  for (AfxToolInfo& t : m_pCtrl->tools)
    if (t.hWnd == pWnd->m_hWnd && t.nIDTool == nIDTool) t.strText = lpszText ? lpszText : "";
}

CString CToolTipCtrl::GetToolText(CWnd* pWnd, UINT_PTR nIDTool) const {
  if (!m_pCtrl || !pWnd) return CString();
  for (const AfxToolInfo& t : m_pCtrl->tools)
    if (t.hWnd == pWnd->m_hWnd && t.nIDTool == nIDTool) return t.strText;
  return CString();
}

int CToolTipCtrl::GetToolCount() const { return m_pCtrl ? (int)m_pCtrl->tools.size() : 0; }

void CToolTipCtrl::RelayEvent(MSG* pMsg) {
  // The data must exist before the message goes out, because DefWindowProc passes messages to the
  // control code only when m_pCtrl is set.
  ControlData(AfxCtrlKind::ToolTip);
  if (pMsg) SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg));
}

void CToolTipCtrl::Update() {
  ControlData(AfxCtrlKind::ToolTip);
  SendMessage(TTM_UPDATE);
}

int CToolTipCtrl::GetRelayCount() const { return m_pCtrl ? m_pCtrl->nRelayed : 0; }
int CToolTipCtrl::GetUpdateCount() const { return m_pCtrl ? m_pCtrl->nUpdates : 0; }
