// A grid window: a CWnd that is a grid core. Created as a child window
// (Create), or by taking over a dialog control (SubclassDlgItem); the grid's
// initialisation (Initialize / OnGridInitialUpdate) follows either way.
#pragma once

#include "CGXGridCore.h"
#include "CWnd.h"

class CGXGridWnd : public CWnd, public CGXGridCore {
  DECLARE_DYNCREATE(CGXGridWnd)
 public:
  CGXGridWnd();
  ~CGXGridWnd() override;

  CWnd* GridWnd() override { return this; }

  using CWnd::Create;
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Grid handling of window messages; derived message maps call these as
  // their base.
  void OnLButtonDown(UINT nFlags, CPoint point) { DoLButtonDown(nFlags, point); }
  void OnLButtonDblClk(UINT nFlags, CPoint point) { DoLButtonDblClk(nFlags, point); }
  void OnRButtonDown(UINT nFlags, CPoint point) { DoRButtonDown(nFlags, point); }
  void OnSetFocus(CWnd* pOldWnd) { DoSetFocus(); }
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { ProcessKeys(nChar, nRepCnt, nFlags); }

  DECLARE_MESSAGE_MAP()
};
