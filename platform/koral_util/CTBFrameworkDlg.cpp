/*
 * Registers the templates of the sort, number-format and colour dialogs, fills the dialogs' state,
 * and applies what the format dialog returns. The constructors copy their values out of the grid,
 * so cancelling a dialog changes nothing shown. For formats, a CTBStyleCtrl holds the column list:
 * ShowStyleDlg refreshes it, runs the dialog on a copy, and on OK writes that copy to the grid,
 * the preferences and the list.
 */
#include "CTBFrameworkDlg.h"

#include <algorithm>
#include <cstring>

#include "AfxResource.h"
#include "CMsgDll.h"
#include "CTBBrowserWndEx.h"

IMPLEMENT_DYNAMIC(CTBSortDlg, CDialog)
IMPLEMENT_DYNAMIC(CTBStyleDlg, CDialog)
IMPLEMENT_DYNAMIC(CTBColorDlg, CDialog)

void TBRegisterFrameworkDialogs() {
  static bool s_done = false;
  if (s_done) return;
  s_done = true;
  auto add = [](UINT id, LPCSTR captionKey) {
    AfxDialogTemplate t;
    t.nID = id;
    t.strCaption = CMsgDll::LoadStr(captionKey);
    t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.sizeDlu = CSize(200, 120);
    auto button = [](UINT nID, LPCSTR lpszText, DWORD dwStyle, const CRect& rc) {
      AfxDlgItemTemplate item;
      item.nID = nID;
      item.strClass = "Button";
      item.strText = lpszText;
      item.dwStyle = dwStyle;
      item.rcDlu = rc;
      return item;
    };
    t.items = {button(IDOK, "OK", WS_TABSTOP | WS_VISIBLE | 0x1 /* default push button */, CRect(90, 100, 140, 114)),
               button(IDCANCEL, "Cancel", WS_TABSTOP | WS_VISIBLE, CRect(145, 100, 195, 114))};
    AfxResource::AddDialog(t);
  };
  add(IDD_TB_SORT_DLG, "IDS_TB_SORT_DLG_CAPTION");
  add(IDD_TB_STYLE_DLG, "IDS_TB_STYLE_DLG_CAPTION");
  add(IDD_TB_COLOR_DLG, "IDS_TB_COLOR_DLG_CAPTION");
}

CTBSortDlg::CTBSortDlg(CTBBrowserWndEx* pTable) : CDialog(IDD_TB_SORT_DLG), m_pTable(pTable) {
  TBRegisterFrameworkDialogs();
  if (pTable) {
    pTable->GetEffectiveSortInfo(m_SortInfo);
    // Ids and titles are added in step, so index i means the same column in both arrays; a null
    // table leaves them empty.
    for (int id = 0; id < pTable->GetColInfoCount(); ++id) {
      m_aColIDs.Add(id);
      m_aColTitles.Add(pTable->GetColTitle(id));
    }
  }
}

void CTBStyleCtrl::AddCol(LPCSTR lpszTitle, int nKind, ROWCOL nGridCol) {
  Col c;
  c.strTitle = lpszTitle ? lpszTitle : "";
  c.nKind = nKind;
  c.nGridCol = nGridCol;
  ReadFormat(c);
  m_cols.push_back(c);
}

void CTBStyleCtrl::ReadFormat(Col& c) const {
  if (!m_pGrid || c.nGridCol < 1 || c.nGridCol > m_pGrid->GetColCount()) return;
  // Row 1 stands for the whole column; a grid without rows answers from its header row 0.
  const CGXStyle& st = m_pGrid->LookupStyleRowCol(1 <= m_pGrid->GetRowCount() ? 1 : 0, c.nGridCol);
  c.nNotation = st.GetFormat();
  c.nDecimals = st.GetPlaces();
}

BOOL CTBStyleCtrlEx::Initialize(CTBBrowserWndEx* pTable) {
  Reset();
  // The grid must be set before AddCol, which reads each column's format from it at once.
  SetGrid(pTable);
  if (!pTable) return FALSE;
  for (int id = 0; id < pTable->GetColInfoCount(); ++id) {
    ROWCOL c;
    // Ids without a grid column are left out, so list positions may differ from column ids.
    if (pTable->GetColumnNoFor(id, c)) AddCol(pTable->GetColTitle(id), pTable->GetColumnKind(id), c);
  }
  return TRUE;
}

CTBStyleDlg::CTBStyleDlg(CTBStyleCtrl* pCtrl) : CDialog(IDD_TB_STYLE_DLG), m_pCtrl(pCtrl) {
  TBRegisterFrameworkDialogs();
  if (pCtrl) m_cols = pCtrl->GetCols();
}

BOOL CTBStyle::ShowStyleDlg(CTBStyleCtrl* pCtrl) {
  if (!pCtrl || !pCtrl->GetGrid()) return FALSE;
  // A result grid lists its columns once, before its formats are applied:
  // the dialog starts from the formats shown now, so OK changes only what
  // the user changed.
  for (CTBStyleCtrl::Col& c : pCtrl->GetCols()) pCtrl->ReadFormat(c);
  CTBStyleDlg dlg(pCtrl);
  if (dlg.DoModal() != IDOK) return FALSE;
  CTBGrid* pGrid = pCtrl->GetGrid();
  BOOL bOldLock = pGrid->LockUpdate(TRUE);
  BOOL bOldRO = pGrid->GetParam()->SetLockReadOnly(FALSE);
  CArray<STBPrefItem>* pItems = CTBGrid::GetPrefInfo(pGrid->GetTableName());
  auto* pTable = dynamic_cast<CTBBrowserWndEx*>(pGrid);
  for (const CTBStyleCtrl::Col& c : dlg.m_cols) {
    if (c.nKind != 1 && c.nKind != 2) continue;
    // A notation of 7 becomes 3 and -2 places become 0, since the dialog's public members can hold
    // any value.
    int fmt = std::clamp(c.nNotation, 0, 3);
    int places = std::clamp(c.nDecimals, 0, 15);
    CGXStyle st;
    st.SetFormat(fmt).SetPlaces(places);
    pGrid->SetStyleRange(CGXRange().SetCols(c.nGridCol), st, gxOverride, 0, GX_NOREDRAW);
    int id;
    // Preferences are indexed by column id, not by grid column; a grid that is no CTBBrowserWndEx
    // gets the formats while its preferences stay as they were.
    if (pItems && pTable && pTable->GetColumnIDFor(c.nGridCol, id) && id < pItems->GetSize()) {
      (*pItems)[id].m_nNotation = fmt;
      (*pItems)[id].m_nDecimals = places;
    }
  }
  pCtrl->GetCols() = dlg.m_cols;
  pGrid->GetParam()->SetLockReadOnly(bOldRO);
  pGrid->LockUpdate(bOldLock);
  // Under a lock the caller already held, drawing is left to that caller.
  if (!bOldLock) pGrid->Redraw();
  return TRUE;
}

CTBColorDlg::CTBColorDlg() : CDialog(IDD_TB_COLOR_DLG) {
  TBRegisterFrameworkDialogs();
  std::memcpy(m_Color, CTBGrid::m_Color, sizeof(m_Color));
}
