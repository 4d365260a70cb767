#include "CEditGrid.h"

#include "CDBDoc.h"

IMPLEMENT_DYNAMIC(CEditGrid, CGXGridWnd)

CEditGrid::CEditGrid() = default;
CEditGrid::~CEditGrid() = default;

void CEditGrid::InitEditGrid(int nGridType) {
  m_nGridType = nGridType;
  Initialize();
  // Row and column headers of the grid itself stay out of sight.
  SetRowHeight(0, 0, 0, nullptr, GX_NOREDRAW);
  SetColWidth(0, 0, 0, nullptr, GX_NOREDRAW);
  GetParam()->SetLockReadOnly(FALSE);
  ConnectTo(CDBDoc::m_pDBDoc);
}

void CEditGrid::StartGridUpdate() {
  const BOOL bOld = LockUpdate(TRUE);
  if (m_nUpdateDepth++ == 0) m_bOldLock = bOld;
}

void CEditGrid::EndGridUpdate() {
  if (m_nUpdateDepth == 0) return;
  if (--m_nUpdateDepth > 0) return;
  LockUpdate(m_bOldLock);
  if (!m_bOldLock) Redraw();
}

void CEditGrid::AddRowInfo_h(const CStringArray& titles) {
  if (GetRowCount() < 1) SetRowCount(1, GX_NOREDRAW);
  if (GetColCount() < (ROWCOL)titles.GetSize()) SetColCount((ROWCOL)titles.GetSize(), GX_NOREDRAW);
  for (int i = 0; i < titles.GetSize(); ++i) {
    CGXStyle style;
    style.SetValue(titles[i]).SetControl(GX_IDS_CTRL_STATIC).SetReadOnly(TRUE).SetHorizontalAlignment(DT_CENTER);
    SetStyleRange(CGXRange(1, (ROWCOL)i + 1), style, gxOverride, 0, GX_NOREDRAW);
  }
}

void CEditGrid::AddColInfo(ROWCOL nCol, int nCelType) {
  if (nCol == 0) return;
  if (m_colTypes.size() <= nCol) m_colTypes.resize(nCol + 1, CELTYPE_TEXT);
  m_colTypes[nCol] = nCelType;
  if (GetColCount() < nCol) SetColCount(nCol, GX_NOREDRAW);
  CGXStyle style;
  switch (nCelType) {
    case CELTYPE_NUMBER:
      style.SetControl(GX_IDS_CTRL_EDIT).SetReadOnly(FALSE).SetValueType(GX_VT_NUMERIC);
      break;
    case CELTYPE_CHECK:
      style.SetControl(GX_IDS_CTRL_CHECKBOX).SetReadOnly(FALSE);
      break;
    default:
      style.SetControl(GX_IDS_CTRL_STATIC).SetReadOnly(TRUE);
      break;
  }
  SetStyleRange(CGXRange().SetCols(nCol), style, gxOverride, 0, GX_NOREDRAW);
}

int CEditGrid::GetColInfo(ROWCOL nCol) const {
  return nCol < m_colTypes.size() ? m_colTypes[nCol] : CELTYPE_TEXT;
}
