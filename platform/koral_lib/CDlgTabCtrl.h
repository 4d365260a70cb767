// CDlgTabCtrl: a tab control that shows one CChildDialog page per tab. The
// pages are created as children of the dialog that holds the tab control
// and laid over a placeholder window of that dialog (usually a static).
#pragma once

#include <vector>

#include "CTabCtrl.h"

class CChildDialog;

class CDlgTabCtrl : public CTabCtrl {
  DECLARE_DYNAMIC(CDlgTabCtrl)
 public:
  CDlgTabCtrl() = default;
  ~CDlgTabCtrl() override;

  // The window whose rectangle the pages take. Call before AddTab.
  void SetPlaceHolder(CWnd* pPlaceHolder);
  CWnd* GetPlaceHolder() const { return m_pPlaceHolder; }

  // Adds a tab labelled lpszLabel. A page without a window is created from
  // nIDTemplate as a child of this control's parent; it starts hidden. With
  // bAutoDelete nonzero the control owns the page object and deletes it with
  // itself; pass 0 for pages that are members of the dialog. Returns the tab
  // index, or -1 when the page could not be created (an owned page is then
  // deleted at once).
  int AddTab(CChildDialog* pPage, LPCSTR lpszLabel, UINT nIDTemplate, int bAutoDelete);

  // Shows the page of tab nIndex, hides the others and selects the tab.
  BOOL ShowTab(int nIndex);
  // Shows the page of the tab the user selected (after a selection change).
  void OnSelChange();
  int GetTabCount() const { return (int)m_pages.size(); }
  CChildDialog* GetTab(int nIndex) const;
  int GetShownTab() const { return m_nShown; }

  // Data exchange on every page: FALSE loads the controls from the pages'
  // data, TRUE saves them. TRUE when every page succeeded.
  BOOL UpdateDataDlg(BOOL bSaveAndValidate);

 private:
  struct Page {
    CChildDialog* pPage;
    BOOL bAutoDelete;
  };
  CRect PageRect() const;
  std::vector<Page> m_pages;
  CWnd* m_pPlaceHolder = nullptr;
  int m_nShown = -1;
};
