// CTBDisplayPreDlg: the page of the table display dialog that lists the
// thirteen member tables a member-detail view can show, as a check list.
// The all-members item cannot be unticked.
#pragma once

#include <map>
#include <string>

#include "CCheckListBox.h"
#include "dialogs/CTBDisplayOptBase.h"

class CTBDisplayPreDlg : public CTBDisplayOptBase {
  DECLARE_DYNAMIC(CTBDisplayPreDlg)
 public:
  enum { IDD = 19014, IDC_TABLE_LIST = 19084, ITEM_COUNT = 13 };

  explicit CTBDisplayPreDlg(CWnd* pParentWnd = nullptr);

  void SetShownTables(const CStringArray& captions) override;
  void GetShownTables(CStringArray& captions) override;

  // The items, 1 to 13: caption key and the table kind added when ticked.
  static LPCSTR GetItemKey(int nItem);
  static int GetItemKind(int nItem);
  // Flag of item 1 to 13 (1 ticked).
  int GetFlag(int nItem) const { return nItem >= 1 && nItem <= ITEM_COUNT ? m_nFlags[nItem - 1] : 0; }
  CCheckListBox& GetList() { return m_list; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDestroy();
  // Reads the check marks into the flags.
  void SaveChecks();

  CCheckListBox m_list;
  int m_nFlags[ITEM_COUNT] = {};
  std::map<std::string, int> m_captionItems;  // caption text -> item

  DECLARE_MESSAGE_MAP()
};
