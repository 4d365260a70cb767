#include "dialogs/CTBDisplayPreDlg.h"

#include "CDataExchange.h"
#include "CDlgUtil.h"
#include "CMsgDll.h"

IMPLEMENT_DYNAMIC(CTBDisplayPreDlg, CTBDisplayOptBase)

BEGIN_MESSAGE_MAP(CTBDisplayPreDlg, CTBDisplayOptBase)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

struct Item {
  LPCSTR lpszKey;
  int nKind;
};

// The line-load item has a caption key of its own; its text equals that of
// the line-load worksheet's label so that the worksheet counts as ticked.
const Item kItems[CTBDisplayPreDlg::ITEM_COUNT] = {
    {"IDS_TB_PREVIEW_Memb", 2},  {"IDS_TB_PREVIEW_Frls", 11}, {"IDS_TB_PREVIEW_Srls", 12},
    {"IDS_TB_PREVIEW_Sspt", 13}, {"IDS_TB_PREVIEW_Wssf", 14}, {"IDS_TB_PREVIEW_Swgt", 17},
    {"IDS_TB_PREVIEW_Mtmp", 20}, {"IDS_TB_PREVIEW_Bmla", 21}, {"IDS_TB_PREVIEW_Arld", 22},
    {"IDS_TB_PREVIEW_Lnld", 23}, {"IDS_TB_PREVIEW_Inmf", 24}, {"IDS_TB_PREVIEW_Awop", 25},
    {"IDS_TB_PREVIEW_Offs", 26},
};

}  // namespace

LPCSTR CTBDisplayPreDlg::GetItemKey(int nItem) {
  return nItem >= 1 && nItem <= ITEM_COUNT ? kItems[nItem - 1].lpszKey : nullptr;
}

int CTBDisplayPreDlg::GetItemKind(int nItem) { return nItem >= 1 && nItem <= ITEM_COUNT ? kItems[nItem - 1].nKind : 0; }

CTBDisplayPreDlg::CTBDisplayPreDlg(CWnd* pParentWnd) : CTBDisplayOptBase(IDD, pParentWnd) {
  for (int i = 1; i <= ITEM_COUNT; ++i) m_captionItems[CMsgDll::pfuncLoadStr(GetItemKey(i), 0)] = i;
}

BOOL CTBDisplayPreDlg::OnInitDialog() {
  CTBDisplayOptBase::OnInitDialog();
  for (int i = 1; i <= ITEM_COUNT; ++i) {
    int nIndex = m_list.AddString(CMsgDll::pfuncLoadStr(GetItemKey(i), 0));
    m_list.SetItemData(nIndex, (DWORD_PTR)i);
  }
  return TRUE;
}

void CTBDisplayPreDlg::DoDataExchange(CDataExchange* pDX) {
  CTBDisplayOptBase::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TABLE_LIST, m_list);
  if (pDX->m_bSaveAndValidate) {
    SaveChecks();
  } else {
    for (int i = 1; i <= ITEM_COUNT; ++i) CDlgUtil::CLBSetCheck(&m_list, (DWORD_PTR)i, m_nFlags[i - 1]);
    CDlgUtil::CLBEnable(&m_list, 1, FALSE);
  }
}

void CTBDisplayPreDlg::SaveChecks() {
  if (!m_list.GetSafeHwnd()) return;
  for (int i = 1; i <= ITEM_COUNT; ++i) {
    int nCheck = CDlgUtil::CLBGetCheck(&m_list, (DWORD_PTR)i);
    if (nCheck >= 0) m_nFlags[i - 1] = nCheck ? 1 : 0;
  }
}

void CTBDisplayPreDlg::SetShownTables(const CStringArray& captions) {
  for (const CString& s : captions) {
    auto it = m_captionItems.find(s.str());
    if (it != m_captionItems.end()) m_nFlags[it->second - 1] = 1;
  }
}

void CTBDisplayPreDlg::GetShownTables(CStringArray& captions) {
  for (int i = 1; i <= ITEM_COUNT; ++i)
    if (m_nFlags[i - 1]) captions.Add(CString(CMsgDll::pfuncLoadStr(GetItemKey(i), 0)));
}

// The flags keep the last ticks after the page has closed.
void CTBDisplayPreDlg::OnDestroy() {
  SaveChecks();
  CTBDisplayOptBase::OnDestroy();
}
