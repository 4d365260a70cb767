#include "dialogs/CTBDisplayDlg.h"

#include "CDataExchange.h"
#include "CMsgDll.h"
#include "dialogs/CTBDisplayPreDlg.h"

IMPLEMENT_DYNAMIC(CTBDisplayDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CTBDisplayDlg, CDlgMove)
  ON_BN_CLICKED(IDC_OK, OnButtonOK)
  ON_BN_CLICKED(IDC_CANCEL, OnButtonCancel)
  ON_BN_CLICKED(IDC_RESET_ALL, OnButtonResetAll)
  ON_BN_CLICKED(IDC_APPLY, OnButtonApply)
END_MESSAGE_MAP()

CTBDisplayDlg::CTBDisplayDlg(CWnd* pParentWnd) : CDlgMove(IDD, pParentWnd) {}

CTBDisplayDlg::~CTBDisplayDlg() = default;

void CTBDisplayDlg::SetShownTables(const CStringArray& captions) { m_shown.Copy(captions); }

CTBDisplayOptBase* CTBDisplayDlg::GetPage(int nIndex) const {
  return dynamic_cast<CTBDisplayOptBase*>(m_tab.GetTab(nIndex));
}

int CTBDisplayDlg::GetShownTables(CStringArray& captions) {
  for (int i = 0; i < m_tab.GetTabCount(); ++i)
    if (CTBDisplayOptBase* pPage = GetPage(i)) pPage->GetShownTables(captions);
  return captions.GetSize();
}

void CTBDisplayDlg::CompareTableLists(const CStringArray& oldList, const CStringArray& newList, CStringArray& added,
                                      CStringArray& removed) {
  auto contains = [](const CStringArray& list, const CString& s) {
    for (const CString& t : list)
      if (t == s) return true;
    return false;
  };
  for (int i = newList.GetSize() - 1; i >= 0; --i)
    if (!contains(oldList, newList[i])) added.Add(newList[i]);
  for (int i = oldList.GetSize() - 1; i >= 0; --i)
    if (!contains(newList, oldList[i])) removed.Add(oldList[i]);
}

int CTBDisplayDlg::GetTableKind(const CString& strCaption) {
  for (int i = 1; i <= CTBDisplayPreDlg::ITEM_COUNT; ++i)
    if (strCaption == CMsgDll::pfuncLoadStr(CTBDisplayPreDlg::GetItemKey(i), 0)) return CTBDisplayPreDlg::GetItemKind(i);
  return 0;
}

BOOL CTBDisplayDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_tab.SubclassDlgItem(IDC_TAB, this);
  auto* pPage = new CTBDisplayPreDlg(nullptr);
  m_tab.SetPlaceHolder(GetDlgItem(IDC_PLACEHOLDER));
  m_tab.AddTab(pPage, CMsgDll::pfuncLoadStr("IDS_TB_DISPLAY_DLG_PRE_TABLE", 0), CTBDisplayPreDlg::IDD, 1);
  for (int i = 0; i < m_tab.GetTabCount(); ++i)
    if (CTBDisplayOptBase* p = GetPage(i)) p->SetShownTables(m_shown);
  // The pages show the ticks just given.
  m_tab.UpdateDataDlg(FALSE);
  m_tab.ShowTab(m_nLastPage);
  return TRUE;
}

void CTBDisplayDlg::OnButtonOK() {
  m_nLastPage = (int)m_tab.SendMessage(TCM_GETCURSEL);
  EndDialog(IDOK);
}

void CTBDisplayDlg::OnButtonCancel() {
  m_nLastPage = (int)m_tab.SendMessage(TCM_GETCURSEL);
  EndDialog(IDCANCEL);
}

// Puts back the ticks the pages last saved.
void CTBDisplayDlg::OnButtonResetAll() { m_tab.UpdateDataDlg(FALSE); }
