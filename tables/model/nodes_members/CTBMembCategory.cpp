/*
 * Narrows the shared member table to one category; the differences between categories come from
 * m_cat, where a column id of -1 switches off whatever needs that column. A fill goes through
 * MakeItemEx, which under the checker's tracer flag puts the traced keys in place of the caller's,
 * and GetStyleRowCol colours cells while that flag is set. Written rows, cell events and finished
 * edits meet in RefreshLoadAngle, which derives the angle cell's state from the loading-type text.
 */
#include "tables/model/nodes_members/CTBMembCategory.h"

#include "CClassMatl.h"
#include "CClassSect.h"
#include "CClassThik.h"
#include "CDBDoc.h"
#include "CViewBuffDecoder.h"

IMPLEMENT_DYNAMIC(CTBMembCategory, CTBMembTableBase)

CTBMembCategory::CTBMembCategory(const Setup& setup, const CategoryDef& cat) : CTBMembTableBase(setup), m_cat(cat) {}

CTBMembCategory::~CTBMembCategory() {
  // The marking lasts as long as the table opened under the flag.
  if (m_cat.bClearsTracerFlag)
    if (CCheckerCtrl* p = Checker()) p->SetTracerFlag(0);
}

void CTBMembCategory::MakeItemEx(UINT* pKeys, int nCount, int nFlag) {
  CCheckerCtrl* pChk = Checker();
  if (!pChk || !pChk->GetTracerFlag()) {
    CTBMembTableBase::MakeItemEx(pKeys, nCount, nFlag);
    return;
  }
  // The keys passed in are not used on this path: the list starts from the table's own key list
  // and is cut down in place. The loop runs backwards because RemoveAt shifts later entries down,
  // and a forward loop would skip the one after each removal.
  GetTableKeyList(m_arrTraced);
  for (int i = m_arrTraced.GetSize() - 1; i >= 0; --i)
    if (!pChk->IsTracedMemb(m_arrTraced[i])) m_arrTraced.RemoveAt(i);
  if (m_cat.bEndsTracerMode && CDBDoc::m_pDBDoc) CDBDoc::m_pDBDoc->EndTracerMode();
  CTBMembTableBase::MakeItemEx(m_arrTraced.GetData(), m_arrTraced.GetSize(), nFlag);
}

BOOL CTBMembCategory::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
  BOOL bResult = CTBMembTableBase::GetStyleRowCol(nRow, nCol, style, mt, nType);
  if (nType != 0 || nRow == 0 || m_cat.marks.empty() || !CDBDoc::m_pDBDoc) return bResult;
  CCheckerCtrl* pChk = Checker();
  if (!pChk || !pChk->GetTracerFlag()) return bResult;
  const int nItem = CDBDoc::m_pDBDoc->GetCheckMode();
  for (const TracerMark& m : m_cat.marks)
    if (m.nCheckItem == nItem && nCol == GridCol(m.nColID)) {
      // Set after the base has composed the style, so red replaces the text colour it chose.
      style.SetTextColor(RGB(255, 0, 0));
      break;
    }
  return bResult;
}

void CTBMembCategory::OnInitColumns() {
  if (m_cat.nMatlCol >= 0) SetMatlColumn(GridCol(m_cat.nMatlCol));
  if (m_cat.nSectCol >= 0) SetSectColumn(GridCol(m_cat.nSectCol));
  if (m_cat.nThikCol >= 0) SetThikColumn(GridCol(m_cat.nThikCol));
}

void CTBMembCategory::OnBufferArrived(CViewBuff* pBuff) {
  CTBMembTableBase::OnBufferArrived(pBuff);
  auto any = [pBuff](int nClassID) { return CViewBuffDecoder::HasClass(pBuff, nClassID); };
  if (m_cat.nMatlCol >= 0 && any(CClassMatl::m_nClassID)) SetMatlColumn(GridCol(m_cat.nMatlCol));
  if (m_cat.nSectCol >= 0 && any(CClassSect::m_nClassID)) SetSectColumn(GridCol(m_cat.nSectCol));
  if (m_cat.nThikCol >= 0 && any(CClassThik::m_nClassID)) SetThikColumn(GridCol(m_cat.nThikCol));
}

void CTBMembCategory::RefreshLoadAngle(ROWCOL nRow) {
  if (m_cat.nLoadAngleCol < 0 || m_cat.nLoadingTypeCol < 0 || nRow == 0) return;
  const ROWCOL angleCol = GridCol(m_cat.nLoadAngleCol), typeCol = GridCol(m_cat.nLoadingTypeCol);
  if (!angleCol || !typeCol) return;
  // The shown text decides, so a choice not yet saved counts. Any text other than one-way, an
  // empty one included, disables the angle cell.
  const BOOL bOneWay = GetValueRowCol(nRow, typeCol) == LoadingTypeText(0);
  BOOL bOld = LockUpdate(TRUE);
  // The read-only lock would block the style change, so it is lifted for this one call and then
  // put back to its earlier state.
  BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  SetStyleRange(CGXRange(nRow, angleCol), CGXStyle().SetEnabled(bOneWay), gxOverride, 0, GX_NOREDRAW);
  GetParam()->SetLockReadOnly(bOldRO);
  LockUpdate(bOld);
}

void CTBMembCategory::OnCellEvent(ROWCOL nRow, ROWCOL nCol, CellEvent e) {
  if (e != CE_START && m_cat.nLoadAngleCol >= 0 && nCol == GridCol(m_cat.nLoadAngleCol)) RefreshLoadAngle(nRow);
}

BOOL CTBMembCategory::OnEndEditing(ROWCOL nRow, ROWCOL nCol) {
  BOOL b = CTBMembTableBase::OnEndEditing(nRow, nCol);
  // A loading type just chosen reaches the angle cell at once, not only
  // when the saved row comes back.
  if (m_cat.nLoadingTypeCol >= 0 && nCol == GridCol(m_cat.nLoadingTypeCol)) RefreshLoadAngle(nRow);
  return b;
}
