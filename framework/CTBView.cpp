#include "framework/CTBView.h"

#include "CDBDoc.h"
#include "CDC.h"
#include "CFrameWnd.h"
#include "CGXGridView.h"
#include "CGXGridWnd.h"
#include "CGraphFuncView.h"
#include "CMsgDll.h"
#include "framework/CMyGXTabWnd.h"
#include "CTBBrowserWnd.h"
#include "CTBGrid.h"
#include "CTBPrintPreview.h"
#include "framework/TBCommandIDs.h"

IMPLEMENT_DYNCREATE(CTBView, CTBViewBase)

BEGIN_MESSAGE_MAP(CTBView, CTBViewBase)
  ON_WM_ERASEBKGND()
  ON_WM_SETFOCUS()
  ON_WM_WINDOWPOSCHANGING()
  ON_COMMAND(ID_TB_COLOR, OnTableColor)
  ON_COMMAND(ID_TB_GRAPH, OnTableGraph)
  ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
  ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
  ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
  ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
END_MESSAGE_MAP()

namespace {
double StandardFontSize(CGXGridCore* pGrid) { return pGrid->StandardStyle().GetFont().GetSize(); }

void SetStandardFontSize(CGXGridCore* pGrid, double dSize) {
  CGXStyle style;
  CGXFont font;
  font.SetSize(dSize);
  style.SetFont(font);
  pGrid->ChangeStandardStyle(style, gxOverride, GX_NOREDRAW);
}
}  // namespace

CTBView::CTBView() = default;

CTBView::~CTBView() { DeleteContent(); }

void CTBView::DeleteContent() {
  if (m_pTabWnd) {
    // The worksheets are ours; a worksheet that is a view (the placeholder)
    // deletes itself with its window, which may already have happened when
    // the workbook never received a real worksheet: never touch it here.
    for (int i = m_pTabWnd->HasPlaceholder() ? 1 : 0; i < m_pTabWnd->GetTabCount(); ++i) {
      CWnd* pWnd = m_pTabWnd->GetTabWnd(i);
      if (pWnd && !pWnd->IsKindOf(RUNTIME_CLASS(CView))) delete pWnd;
    }
    delete m_pTabWnd;
    m_pTabWnd = nullptr;
  } else {
    delete m_pGridWnd;
  }
  m_pGridWnd = nullptr;
}

CDBDoc* CTBView::GetDocument() const { return dynamic_cast<CDBDoc*>(m_pDocument); }

CGXGridWnd* CTBView::GetActiveGrid() {
  if (m_pTabWnd) return dynamic_cast<CGXGridWnd*>(m_pTabWnd->GetActivePane());
  return m_pGridWnd;
}

CGXGridWnd* CTBView::GetLiveActiveGrid() {
  CGXGridWnd* pGrid = GetActiveGrid();
  return pGrid && pGrid->GetSafeHwnd() ? pGrid : nullptr;
}

int CTBView::GetAllGrid(CArray<CGXGridWnd*>& grids) {
  grids.RemoveAll();
  if (m_pTabWnd) {
    for (int i = 0; i < m_pTabWnd->GetTabCount(); ++i) grids.Add(dynamic_cast<CGXGridWnd*>(m_pTabWnd->GetTabWnd(i)));
  } else {
    grids.Add(m_pGridWnd);
  }
  return grids.GetSize();
}

BOOL CTBView::BuildWorkbook() {
  if (m_pTabWnd) return TRUE;
  m_pTabWnd = new CMyGXTabWnd(this);
  CRect rc;
  if (m_hWnd) GetClientRect(&rc);
  if (!m_pTabWnd->Create(this, "", 0x50300000, rc, AFX_IDW_PANE_FIRST, RUNTIME_CLASS(CGXGridView))) {
    delete m_pTabWnd;
    m_pTabWnd = nullptr;
    return FALSE;
  }
  if (auto* pPlaceholder = dynamic_cast<CGXGridView*>(m_pTabWnd->GetTabWnd(0))) {
    pPlaceholder->Initialize();
    pPlaceholder->LockUpdate(TRUE);
  }
  return TRUE;
}

int CTBView::AddWorksheet(CGXGridWnd* pGrid, LPCSTR lpszLabel) {
  // A table added later (a view's display command) must not accept edits
  // the view's other tables refuse.
  if (m_nReadOnlyMode)
    if (auto* pTable = dynamic_cast<CTBBrowserWnd*>(pGrid)) pTable->LockEditMode(m_nReadOnlyMode);
  if (!m_pTabWnd) {
    m_pGridWnd = pGrid;
    return 0;
  }
  int nIndex = m_pTabWnd->AttachWnd(pGrid, lpszLabel);
  // The first real worksheet replaces the placeholder.
  CWnd* pFirst = m_pTabWnd->GetTabWnd(0);
  if (m_pTabWnd->GetTabCount() > 1 && pFirst && pFirst->GetRuntimeClass() == RUNTIME_CLASS(CGXGridView)) {
    m_pTabWnd->RemoveTab(0);
    nIndex = m_pTabWnd->FindTab(pGrid);
  }
  return nIndex;
}

void CTBView::ChangeTabLabel(int nIndex, LPCSTR lpszLabel) {
  if (!m_pTabWnd) return;
  m_pTabWnd->SetTabName(nIndex, lpszLabel);
  m_pTabWnd->GetBeam().Invalidate();
}

void CTBView::SetTableReadOnlyMode(int nMode) {
  m_nReadOnlyMode = nMode;
  std::vector<CWnd*> tables;
  if (m_pTabWnd) {
    for (int i = 0; i < m_pTabWnd->GetTabCount(); ++i) tables.push_back(m_pTabWnd->GetTabWnd(i));
  } else if (m_pGridWnd) {
    tables.push_back(m_pGridWnd);
  }
  for (CWnd* pWnd : tables) {
    if (!pWnd) continue;
    if (auto* pTable = dynamic_cast<CTBBrowserWnd*>(pWnd))
      pTable->LockEditMode(nMode);
    else
      AfxMessageBox(CMsgDll::pfuncLoadStr("IDS_TB_VIEW_OVERRIDE_SETTABLEREADONLYMODE", 0));
  }
}

void CTBView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CWaitCursor wait;  // restored also when an update throws
  switch (lHint) {
    case 0:
    case 1: {
      UpdateBuffer(pHint);
      CDBDoc* pDoc = CDBDoc::m_pDBDoc;
      SetTableReadOnlyMode(pDoc && pDoc->IsExcuted() ? 1 : 0);
      break;
    }
    case 3: UpdateBuffer(pHint); break;
    case 4: UpdateUnit(); break;
    case 5: UpdateSelAdd(); break;
    case 6: UpdateSelDel(); break;
    case 7: UpdateSelPre(); break;
    case 8: UpdateSelPost(); break;
    case 9: UpdateExeStart(); break;
    case 10: UpdateExeEnd(); break;
    case 12: UpdateRefresh(); break;
    case 14: UpdateDgnForceRemoved(); break;
    case 20: UpdatePostDBChanged(); break;
    case 27: UpdatePrefChanged(); break;
    case 30: UpdateDgnForceChanged(); break;
    default: break;
  }
}

// ---- Drawing and printing ------------------------------------------------

void CTBView::OnDraw(CDC* pDC) {
  if (pDC && pDC->IsPrinting()) return;
  CGXGridWnd* pGrid = GetLiveActiveGrid();
  if (!pGrid) return;
  if (m_bPrintFont) {
    // A print run holds the print font: paint the screen in the screen
    // size, then put the print size back.
    double dPrintSize = StandardFontSize(pGrid);
    SetStandardFontSize(pGrid, m_dScreenFontSize);
    BOOL bOld = pGrid->LockUpdate(FALSE);
    pGrid->Redraw();
    pGrid->LockUpdate(bOld);
    SetStandardFontSize(pGrid, dPrintSize);
  } else {
    BOOL bOld = pGrid->LockUpdate(FALSE);
    pGrid->Redraw();
    pGrid->LockUpdate(bOld);
  }
}

BOOL CTBView::OnPreparePrinting(CPrintInfo* pInfo) { return CTBPrintPreview::OnPreparePrinting(this, pInfo); }

void CTBView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
  CGXGridWnd* pGrid = GetLiveActiveGrid();
  if (!pGrid) return;
  if (!pInfo || !pInfo->m_bPreview) {
    m_bPrintFont = 1;
    pGrid->LockUpdate(TRUE);
    m_dScreenFontSize = StandardFontSize(pGrid);
    SetStandardFontSize(pGrid, CTBPrintPreview::m_nPrintFontSize);
    int n1, n2, n3, n4;
    CTBPrintPreview::GetMarginDPUnit(n1, n2, n3, n4);
    // The grid's margin fields are top, left, bottom, right.
    pGrid->GetParam()->GetProperties()->SetMargins(n4, n1, n2, n3);
  }
  pGrid->OnGridBeginPrinting(pDC, pInfo);
  CTBPrintPreview::EnableDivideByZero();
}

void CTBView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  if (CGXGridWnd* pGrid = GetLiveActiveGrid()) pGrid->OnGridPrepareDC(pDC, pInfo);
}

void CTBView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  if (CGXGridWnd* pGrid = GetLiveActiveGrid()) pGrid->OnGridPrint(pDC, pInfo);
}

void CTBView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
  CGXGridWnd* pGrid = GetLiveActiveGrid();
  if (!pGrid) return;
  if (!pInfo || !pInfo->m_bPreview) {
    SetStandardFontSize(pGrid, m_dScreenFontSize);
    pGrid->LockUpdate(FALSE);
    m_bPrintFont = 0;
  }
  pGrid->OnGridEndPrinting(pDC, pInfo);
}

void CTBView::RunPrintJob(BOOL bDirect) {
  CPrintInfo info;
  info.m_bDirect = bDirect;
  if (!OnPreparePrinting(&info)) return;
  CDC dc;
  dc.SetPrinting(TRUE);
  OnBeginPrinting(&dc, &info);
  OnPrepareDC(&dc, &info);
  OnPrint(&dc, &info);
  OnEndPrinting(&dc, &info);
}

void CTBView::OnFilePrint() { RunPrintJob(FALSE); }
void CTBView::OnFilePrintDirect() { RunPrintJob(TRUE); }
void CTBView::OnFilePrintPreview() { CTBPrintPreview::OnFilePrintPreview(this); }

// ---- Commands ----------------------------------------------------------------

void CTBView::OnTableColor() {
  if (!GetLiveActiveGrid()) return;
  CTBGrid::ShowColorDlg();
}

void CTBView::OnTableGraph() {
  auto* pGrid = dynamic_cast<CTBGrid*>(GetLiveActiveGrid());
  if (!pGrid) return;
  auto* pData = new T_GRAPH_D;
  if (!pGrid->GetGraphData(pData)) {
    AfxMessageBox(CMsgDll::pfuncLoadStr("IDS_TB__Error___Invalid_Graph_Range_", 0));
    delete pData;
    return;
  }
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CGraphFuncView* pView = pDoc ? IGraphView::Instance(pDoc, CMsgDll::pfuncLoadStr("IDS_TB__Table_Graph_View", 0)) : nullptr;
  if (!pView) {
    delete pData;
    return;
  }
  if (CFrameWnd* pFrame = pGrid->GetParentFrame()) pFrame->ActivateFrame();
  pView->SetGraphData(pData);  // the graph view keeps the data
}

void CTBView::OnEditCopy() {
  if (CGXGridWnd* pGrid = GetLiveActiveGrid()) pGrid->Copy();
}

void CTBView::OnEditPaste() {
  if (CGXGridWnd* pGrid = GetLiveActiveGrid()) pGrid->Paste();
}

void CTBView::OnUpdateEditCopy(CCmdUI* pCmdUI) {
  CGXGridWnd* pGrid = GetLiveActiveGrid();
  pCmdUI->Enable(pGrid && pGrid->CanCopy());
}

void CTBView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
  CGXGridWnd* pGrid = GetLiveActiveGrid();
  pCmdUI->Enable(pGrid && pGrid->CanPaste());
}

// ---- Window messages -----------------------------------------------------------

BOOL CTBView::OnEraseBkgnd(CDC*) { return TRUE; }

void CTBView::OnSetFocus(CWnd* pOldWnd) {
  CTBViewBase::OnSetFocus(pOldWnd);
  if (CGXGridWnd* pGrid = GetLiveActiveGrid()) pGrid->SetFocus();
}

void CTBView::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  CTBViewBase::OnWindowPosChanging(lpwndpos);
  if (!lpwndpos) return;
  CWnd* pContent = m_pTabWnd ? static_cast<CWnd*>(m_pTabWnd) : static_cast<CWnd*>(m_pGridWnd);
  if (!pContent || !pContent->GetSafeHwnd()) return;
  pContent->SetWindowPos(CWnd::FromHandle(lpwndpos->hwndInsertAfter), lpwndpos->x, lpwndpos->y,
                         lpwndpos->cx - GetSystemMetrics(SM_CXFRAME), lpwndpos->cy - GetSystemMetrics(SM_CYFRAME),
                         lpwndpos->flags);
}
