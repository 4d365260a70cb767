/*
 * Stores a dialog's top-left corner when its window is destroyed and applies it when a dialog with
 * the same template id is initialised. The positions live in a static map, so they last only as
 * long as the process.
 */
#include "CDlgMove.h"

#include <map>

IMPLEMENT_DYNAMIC(CDlgMove, CInternationalDlg)

BEGIN_MESSAGE_MAP(CDlgMove, CInternationalDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
std::map<UINT, CPoint>& Positions() {
  static std::map<UINT, CPoint> pos;
  return pos;
}
}  // namespace

BOOL CDlgMove::OnInitDialog() {
  BOOL r = CInternationalDlg::OnInitDialog();
  auto it = Positions().find(m_nIDTemplate);
  if (it != Positions().end())
    SetWindowPos(nullptr, it->second.x, it->second.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  else
    CenterWindow();
  return r;
}

void CDlgMove::OnDestroy() {
  // The rectangle must be read here, while the window still exists.
  CRect rc;
  GetWindowRect(&rc);
  Positions()[m_nIDTemplate] = rc.TopLeft();
  CInternationalDlg::OnDestroy();
}

BOOL CDlgMove::GetRememberedPos(UINT nIDTemplate, CPoint& pt) {
  auto it = Positions().find(nIDTemplate);
  if (it == Positions().end()) return FALSE;
  pt = it->second;
  return TRUE;
}
