// CTBDisplayDlg: the table display dialog of the member-detail view. Its
// one page lists the member tables the view can show; the view passes the
// labels of its worksheets in, and reads the ticked captions back after OK.
#pragma once

#include "CArray.h"
#include "CDlgMove.h"
#include "CDlgTabCtrl.h"

class CTBDisplayOptBase;

class CTBDisplayDlg : public CDlgMove {
  DECLARE_DYNAMIC(CTBDisplayDlg)
 public:
  enum {
    IDD = 19015,
    IDC_TAB = 19078,
    IDC_PLACEHOLDER = 19075,
    IDC_OK = 19076,
    IDC_CANCEL = 19079,
    IDC_RESET_ALL = 19080,
    IDC_APPLY = 19071,
    IDC_OPTIONS = 19077,
  };

  explicit CTBDisplayDlg(CWnd* pParentWnd = nullptr);
  ~CTBDisplayDlg() override;

  // The captions shown now (copied in before the dialog opens).
  void SetShownTables(const CStringArray& captions);
  // Appends the captions ticked on every page, page by page; returns how
  // many there are in the list afterwards.
  int GetShownTables(CStringArray& captions);
  // added: ticked captions that are not shown, last ticked first;
  // removed: shown captions that are not ticked, last shown first.
  static void CompareTableLists(const CStringArray& oldList, const CStringArray& newList, CStringArray& added,
                                CStringArray& removed);
  // The table kind a caption of the check list adds, 0 for none.
  static int GetTableKind(const CString& strCaption);

  CDlgTabCtrl& GetTabCtrl() { return m_tab; }
  // Page nIndex (0: the model tables), or null.
  CTBDisplayOptBase* GetPage(int nIndex) const;
  int GetLastPage() const { return m_nLastPage; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override { OnButtonOK(); }
  void OnCancel() override { OnButtonCancel(); }
  void OnButtonOK();
  void OnButtonCancel();
  void OnButtonResetAll();
  void OnButtonApply() {}

  CDlgTabCtrl m_tab;
  CStringArray m_shown;
  int m_nLastPage = 0;

  DECLARE_MESSAGE_MAP()
};
