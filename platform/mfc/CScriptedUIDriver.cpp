/*
 * Answers modal dialogs, popup menus and message boxes from three separate first-in, first-out
 * queues. The Queue calls append, and the overrides take from the front, falling back to a fixed
 * answer when their queue is empty. An entry leaves its queue before its callback runs, so a
 * script that opens another dialog meets the next entry. CUIDriverScope remembers the installed
 * driver and puts it back on destruction.
 */
#include "CScriptedUIDriver.h"

#include "CDialog.h"

void CScriptedUIDriver::QueueDialog(DialogScript script) { m_dialogs.push_back({0, std::move(script)}); }

void CScriptedUIDriver::QueueDialog(UINT nIDTemplate, DialogScript script) {
  m_dialogs.push_back({nIDTemplate, std::move(script)});
}

void CScriptedUIDriver::QueueMenuChoice(UINT nID) {
  m_menus.push_back([nID](const std::vector<AfxMenuItemInfo>&) { return nID; });
}

void CScriptedUIDriver::QueueMenuChoice(MenuChooser chooser) { m_menus.push_back(std::move(chooser)); }

void CScriptedUIDriver::QueueMessageBoxAnswer(int nAnswer) { m_boxes.push_back(nAnswer); }

int CScriptedUIDriver::RunModal(CDialog* pDlg) {
  if (m_dialogs.empty()) return IDCANCEL;
  Dlg d = std::move(m_dialogs.front());
  m_dialogs.pop_front();
  // The script is already off the queue here, so a mismatch uses it up instead of saving it for a
  // later dialog.
  if (d.nIDTemplate && pDlg->GetTemplateID() != d.nIDTemplate) {
    CString e;
    e.Format("dialog %u opened where the script expected %u", pDlg->GetTemplateID(), d.nIDTemplate);
    m_errors.push_back(e);
    return IDCANCEL;
  }
  return d.script ? d.script(pDlg) : IDCANCEL;
}

UINT CScriptedUIDriver::ChooseMenuCommand(const std::vector<AfxMenuItemInfo>& items, UINT, int, int) {
  if (m_menus.empty()) return 0;
  MenuChooser c = std::move(m_menus.front());
  m_menus.pop_front();
  return c ? c(items) : 0;
}

int CScriptedUIDriver::AnswerMessageBox(const CString&, const CString&, UINT nType) {
  if (!m_boxes.empty()) {
    int r = m_boxes.front();
    m_boxes.pop_front();
    return r;
  }
  // The button set sits in the low four bits; masking keeps icon flags out of the comparison.
  UINT kind = nType & 0xF;
  return (kind == MB_YESNO || kind == MB_YESNOCANCEL) ? IDYES : IDOK;
}

CUIDriverScope::CUIDriverScope(CUIDriver* pDriver) : m_pPrevious(AfxUI::GetInstalledDriver()) {
  AfxUI::SetDriver(pDriver);
}

CUIDriverScope::~CUIDriverScope() { AfxUI::SetDriver(m_pPrevious); }
