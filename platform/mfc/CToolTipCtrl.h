// CToolTipCtrl: records its tools, texts, activation and relayed mouse
// messages; nothing is shown.
#pragma once

#include "CWnd.h"

class CToolTipCtrl : public CWnd {
  DECLARE_DYNCREATE(CToolTipCtrl)
 public:
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
  using CWnd::Create;
  void Activate(BOOL bActivate);
  BOOL IsActive() const;
  BOOL AddTool(CWnd* pWnd, LPCSTR lpszText = "", LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
  void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
  void UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
  // The text of the tool, empty when there is no such tool.
  CString GetToolText(CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  int GetToolCount() const;
  void RelayEvent(MSG* pMsg);
  void Update();
  int GetRelayCount() const;
  int GetUpdateCount() const;
};
