// The tab beam of a tab window: one tab per worksheet with its label and
// window. Clicking a tab (SimulateTabClick) sends WM_GX_TABSWITCH (0x785,
// wParam = index) to the tab window. Colours, sizes and fonts are recorded.
#pragma once

#include <vector>

#include "CWnd.h"

class CFont;

struct CGXTabInfo {
  CString sLabel;
  CWnd* pExtra = nullptr;  // the worksheet's window
  BOOL bDeleteWnd = FALSE;  // the tab window created it and deletes it
};

class CGXTabBeam : public CWnd {
  DECLARE_DYNCREATE(CGXTabBeam)
 public:
  CGXTabBeam();
  ~CGXTabBeam() override;

  int GetCount() const { return (int)m_tabs.size(); }
  CGXTabInfo& GetTab(int nTab) { return m_tabs.at((size_t)nTab); }
  const CGXTabInfo& GetTab(int nTab) const { return m_tabs.at((size_t)nTab); }
  int GetCurSel() const { return m_nCurSel; }
  // Marks a tab as selected, without notifications.
  void SetCurSel(int nTab) { m_nCurSel = nTab; Invalidate(); }
  // Inserts a tab at nTab (or at the end when nTab < 0); returns its index.
  int InsertTab(int nTab, LPCSTR szLabel, CWnd* pExtra, BOOL bDeleteWnd = FALSE);
  void RemoveTab(int nTab);
  void SetTabLabel(int nTab, LPCSTR szLabel);
  int FindTab(const CWnd* pExtra) const;
  // A user click on tab nTab: sends WM_GX_TABSWITCH to the notify window.
  void SimulateTabClick(int nTab);
  void SetNotifyWnd(CWnd* pWnd) { m_pNotifyWnd = pWnd; }

  // Appearance (recorded), in member order.
  COLORREF m_clrTabText = RGB(0, 0, 0);
  COLORREF m_clrTabFace = RGB(255, 255, 255);
  COLORREF m_clrTabEdge = RGB(128, 128, 128);
  int m_nTabMargin = 4;
  int m_nTabHeight = 16;
  // Fonts of the selected and of the other tabs; the beam deletes the ones
  // it holds when destroyed, callers that replace one delete the old one.
  CFont* m_pFontSelected = nullptr;
  CFont* m_pFontNormal = nullptr;

 private:
  std::vector<CGXTabInfo> m_tabs;
  int m_nCurSel = -1;
  CWnd* m_pNotifyWnd = nullptr;
};
