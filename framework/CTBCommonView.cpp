#include "framework/CTBCommonView.h"

#include <set>

#include "CDBDoc.h"
#include "CFrameWnd.h"
#include "CGXGridWnd.h"
#include "CMenu.h"
#include "CMsgDll.h"
#include "CTBBrowserWndEx.h"
#include "framework/CMyGXTabWnd.h"
#include "framework/CTBFindDlg.h"
#include "CTBFrameworkDlg.h"
#include "CTBGrid.h"
#include "framework/TBCommandIDs.h"

IMPLEMENT_DYNCREATE(CTBCommonView, CTBView)

BEGIN_MESSAGE_MAP(CTBCommonView, CTBView)
  ON_WM_CONTEXTMENU()
  ON_WM_DESTROY()
  ON_COMMAND(ID_TB_SORT, OnTableSort)
  ON_COMMAND(ID_TB_SORT2, OnTableSort)
  ON_COMMAND(ID_TB_FORMAT, OnTableFormat)
  ON_COMMAND(ID_TB_FIT_COLUMN_WIDTHS, OnTableFitColumnWidths)
  ON_COMMAND(ID_TB_FIT_COLUMN_WIDTHS_LOCKED, OnTableFitColumnWidthsLocked)
  ON_COMMAND(ID_TB_FIND, OnTableFind)
  ON_COMMAND(ID_EDIT_FIND, OnTableFind)
  ON_COMMAND(ID_TB_ENABLE_EDIT, OnTableEnableEdit)
  ON_COMMAND(ID_TB_DISABLE_EDIT, OnTableDisableEdit)
  ON_COMMAND(ID_TB_UNIT_SYSTEM, OnTableUnitSystem)
END_MESSAGE_MAP()

CTBCommonView::CTBCommonView() = default;
CTBCommonView::~CTBCommonView() = default;

CTBGrid* CTBCommonView::GetActiveTable() { return dynamic_cast<CTBGrid*>(GetLiveActiveGrid()); }

// ---- Right-click menu ------------------------------------------------------

void CTBCommonView::OnContextMenu(CWnd*, CPoint point) {
  CTBGrid* pTable = GetActiveTable();
  if (!pTable) return;
  m_ptContextMenu = point;
  CMenu menu;
  if (!menu.LoadMenu(IDR_TB_CONTEXT_MENU)) return;
  CMenu* pPopup = menu.GetSubMenu(0);
  if (!pPopup) {
    menu.DestroyMenu();
    return;
  }
  // Sorting would move the row the user is editing.
  if (pTable->IsRowInEdit()) pPopup->EnableMenuItem(ID_TB_SORT, MF_BYCOMMAND | MF_GRAYED);
  pPopup->AppendMenu(MF_STRING, ID_TB_COLOR, CMsgDll::pfuncLoadStr("IDS_TB_COMMONVIEW_CHANGE_COLOR", 0));
  CustomizeContextMenu(pPopup);
  pTable->CustomizeContextMenu(pPopup);
  pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
  menu.DestroyMenu();
}

void CTBCommonView::OnTbSelectCustomContextMenu() {
  CTBGrid* pTable = GetActiveTable();
  if (!pTable) return;
  pTable->HandleCustomContextMenu(GetCurrentMessage());
}

// ---- Sort, format, widths ----------------------------------------------------

void CTBCommonView::OnTableSort() {
  if (auto* pTable = dynamic_cast<CTBBrowserWndEx*>(GetActiveTable())) pTable->ShowSortDlg();
}

void CTBCommonView::OnTableFormat() {
  auto* pTable = dynamic_cast<CTBBrowserWndEx*>(GetActiveTable());
  if (!pTable) return;
  CTBStyleCtrlEx ctrl;
  ctrl.Initialize(pTable);
  CTBStyle::ShowStyleDlg(&ctrl);
}

void CTBCommonView::OnTableFitColumnWidths() {
  if (CTBGrid* pTable = GetActiveTable()) pTable->ResizeColWidthsToFitSmart(100);
}

void CTBCommonView::OnTableFitColumnWidthsLocked() {
  CTBGrid* pTable = GetActiveTable();
  if (!pTable) return;
  BOOL bOld = pTable->LockUpdate(TRUE);
  pTable->ResizeColWidthsToFitSmart(100);
  pTable->LockUpdate(bOld);
  pTable->Redraw();
}

// ---- Find ------------------------------------------------------------------------

void CTBCommonView::OnTableFind() {
  CTBGrid* pTable = GetActiveTable();
  if (!pTable) return;
  pTable->UpdateFindParam(CTBGrid::m_Find);
  CTBFindDlg dlg(nullptr);
  dlg.m_pGrid = pTable;
  dlg.DoModal();
}

void CTBCommonView::OnTbGvFindNext() {
  CTBGrid* pTable = GetActiveTable();
  if (!pTable) return;
  if (CTBGrid::m_Find.m_strFind.IsEmpty()) {
    OnTableFind();
    return;
  }
  CTBFindDlg::FindNextIn(pTable);
}

// ---- Column editing ----------------------------------------------------------------

void CTBCommonView::EnableColumnEditing(BOOL bEnable) {
  CTBGrid* pTable = GetActiveTable();
  if (!pTable) return;
  ROWCOL nCurRow = 0, nCurCol = 0;
  BOOL bHasCurrent = pTable->GetCurrentCell(nCurRow, nCurCol);

  std::set<ROWCOL> cols;
  CRowColArray awLeft, awRight;
  if (pTable->GetSelectedCols(awLeft, awRight)) {
    for (int i = 0; i < awLeft.GetSize(); ++i)
      for (ROWCOL c = awLeft[i]; c <= awRight[i] && c <= pTable->GetColCount(); ++c)
        if (c != 0 && !(bHasCurrent && c == nCurCol)) cols.insert(c);
  }
  if (cols.empty()) {
    // The column under the last right-click.
    CPoint pt = m_ptContextMenu;
    pTable->ScreenToClient(&pt);
    ROWCOL nRow = 0, nCol = 0;
    if (pTable->HitTest(pt, &nRow, &nCol) == GX_NOHIT) return;
    if (bEnable || (nCol != 0 && !(bHasCurrent && nCol == nCurCol))) cols.insert(nCol);
  }

  BOOL bOld = pTable->LockUpdate(TRUE);
  CGXStyle style;
  style.SetEnabled(bEnable);
  for (ROWCOL c : cols) pTable->SetStyleRange(CGXRange().SetCols(c), style);
  pTable->LockUpdate(bOld);
  pTable->Redraw();
}

// ---- Destruction ---------------------------------------------------------------------

void CTBCommonView::SaveColumnWidths() {
  CTBGrid* pTable = GetActiveTable();
  if (!pTable) return;
  CString strName = pTable->GetTableName();
  CArray<STBPrefItem>* pPref = CTBGrid::GetPrefInfo(strName);
  if (!pPref || pPref->GetSize() == 0) return;  // e.g. the checker table
  auto* pBrowser = dynamic_cast<CTBBrowserWnd*>(pTable);
  CArray<int> widths;
  for (int id = 0; id < pPref->GetSize(); ++id) {
    ROWCOL nCol = (ROWCOL)id + 1;
    BOOL bHas = pBrowser ? pBrowser->GetColumnNoFor(id, nCol) : TRUE;
    // A preference item without a grid column keeps its width.
    widths.Add(bHas && nCol <= pTable->GetColCount() ? pTable->GetColWidth(nCol) : (*pPref)[id].m_nWidth);
  }
  pTable->SetCurrColWithInPrefInfo(widths);
  CTBGrid::WriteToRegistry(strName);
}

void CTBCommonView::OnDestroy() {
  SaveColumnWidths();
  CTBView::OnDestroy();
}

// ---- Filling --------------------------------------------------------------------

void CTBCommonView::PaintBeforeFill() {
  const UINT nRedrawNow = 0x105;  // RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW
  if (CWnd* pParent = GetParent()) pParent->RedrawWindow(nullptr, nullptr, nRedrawNow);
  if (m_hWnd) RedrawWindow(nullptr, nullptr, nRedrawNow);
  if (m_pTabWnd && m_pTabWnd->GetSafeHwnd()) m_pTabWnd->UpdateWindow();
}

void CTBCommonView::FinishFill() {
  CGXGridWnd* pGrid = GetActiveGrid();
  if (!pGrid || !pGrid->GetSafeHwnd()) return;
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  pGrid->LockUpdate(TRUE);
  SetTableReadOnlyMode(pDoc && pDoc->IsExcuted() ? 1 : 0);
  pGrid->LockUpdate(FALSE);
  pGrid->Redraw();
  pGrid->SetFocus();
}
