// The tab window: a workbook of worksheets (child windows), one shown at a
// time, with a tab beam of labels.
//
// Created with the class of its first worksheet, which the tab window makes
// itself and labels; when that class is exactly CGXGridView it is a
// placeholder, removed (and deleted) as soon as the first real worksheet is
// attached. Switching worksheets always goes through WM_GX_TABSWITCH
// (0x785, wParam = the new index, lParam 0), whose base handling is
// OnSwitchTab; derived tab windows map the message, call OnSwitchTab and
// then notify their owner.
#pragma once

#include "CGXTabBeam.h"
#include "CWnd.h"

class CGXTabWnd : public CWnd {
  DECLARE_DYNCREATE(CGXTabWnd)
 public:
  CGXTabWnd();
  ~CGXTabWnd() override;

  using CWnd::Create;
  // Creates the window and its beam, and a first worksheet of
  // pFirstViewClass (none when null).
  BOOL Create(CWnd* pParentWnd, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, UINT nID,
              CRuntimeClass* pFirstViewClass = nullptr, CCreateContext* pContext = nullptr);
  // Creates a worksheet window of a class as a child and attaches it; the
  // tab window deletes it when it removes the tab.
  CWnd* CreateView(CRuntimeClass* pViewClass, LPCSTR szLabel, CCreateContext* pContext = nullptr, UINT nID = 0);
  // Attaches an existing window as a new worksheet (made a child of this
  // window); drops the placeholder. Returns the new index.
  int AttachWnd(CWnd* pWnd, LPCSTR szLabel);
  // Removes worksheet nTab from the tabs without deleting its window
  // (windows the tab window created are deleted). The active worksheet
  // moves to a neighbour.
  BOOL RemoveTab(int nTab);
  BOOL DetachWnd(CWnd* pWnd) { return RemoveTab(FindTab(pWnd)); }

  int GetTabCount() const { return m_beam.GetCount(); }
  CWnd* GetTabWnd(int nTab) const;
  // Index of the worksheet holding pWnd, or -1.
  int FindTab(const CWnd* pWnd) const { return m_beam.FindTab(pWnd); }
  CString GetTabName(int nTab) const;
  // Renames a worksheet and repaints the beam.
  void SetTabName(int nTab, LPCSTR szLabel);
  int GetActiveTab() const { return m_beam.GetCurSel(); }
  CWnd* GetActivePane() const;
  // Makes another worksheet active through WM_GX_TABSWITCH.
  BOOL ActivateTab(int nTab);
  BOOL ActivateTab(CWnd* pWnd) { return ActivateTab(FindTab(pWnd)); }
  // Child id for the next worksheet window.
  UINT GetNextID();
  // Lays out the beam and the worksheets over the client area.
  virtual void RecalcLayout();
  int GetLayoutCount() const { return m_nLayoutCount; }
  CGXTabBeam& GetBeam() { return m_beam; }
  BOOL HasPlaceholder() const { return m_bPlaceholder; }

  // Base switch handling: shows worksheet wParam, hides the others.
  LRESULT OnSwitchTab(WPARAM wParam, LPARAM lParam);

  // Size settings (recorded), in member order: the beam's width and height.
  int m_nBeamWidth = 240;
  int m_nBeamHeight = 17;

  DECLARE_MESSAGE_MAP()

 protected:
  void DeleteOwnedWnd(CWnd* pWnd);
  CGXTabBeam m_beam;
  BOOL m_bPlaceholder = FALSE;
  UINT m_nNextID = AFX_IDW_PANE_FIRST + 1;
  int m_nLayoutCount = 0;
};
