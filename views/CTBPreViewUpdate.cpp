// How the model-table view follows the model: update hints, selection,
// closing, tab style and context menu.
#include <cstring>

#include "CDBDoc.h"
#include "CDBHint.h"
#include "CDockViewBase.h"
#include "CFrameWnd.h"
#include "CMDBCtrl.h"
#include "CMenu.h"
#include "CMsgDll.h"
#include "framework/CMyGXTabWnd.h"
#include "views/CTBPreView.h"
#include "tables/model/checker/CTBChk.h"
#include "CViewCtrl.h"
#include "DB_CDataBase.h"
#include "views/TBPreViewIDs.h"
#include "views/TBPreViewKinds.h"

namespace {

// Kinds whose view holds a workbook of worksheet tables.
bool IsWorkbookKind(int nKind) {
  const TBPreViewKindInfo& kind = TBPreViewKinds::Of(nKind);
  // A table kind that is not itself a view kind answers false here whatever its role, so
  // UpdateBuffer and UpdateUnit do not treat it as a workbook.
  if (!kind.bViewKind) return false;
  switch (kind.nRole) {
    case TBK_TAB:
    case TBK_GROUP:
    case TBK_COMPOSITE:
    case TBK_DETAIL:
    case TBK_HINGE_VIEW: return true;
    default: return false;
  }
}

// The checker kind is kept out because UpdateBuffer reaches its table through m_pChk, not through
// the kind's slot.
bool IsSingleKind(int nKind) { return TBPreViewKinds::GetRole(nKind) == TBK_SINGLE && nKind != TBKIND_CHK; }

// Both ends count: with 78 and 84 as limits, 84 is inside and 85 is outside.
bool InRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

}  // namespace

void CTBPreView::UpdateViewTitle() { SetWindowTitleName(GetTableName(m_eTableKind)); }

void CTBPreView::UpdateBufferMultiTable(CObject* pHint) {
  for (CTBCommonWnd* pTable : m_arrTables) pTable->UpdateBuffer(pHint);
}

void CTBPreView::UnitChangedMultiTable() {
  for (CTBCommonWnd* pTable : m_arrTables) pTable->UnitChanged();
}

void CTBPreView::UpdateBuffer(CObject* pHint) {
  if (IsSingleKind(m_eTableKind)) {
    // The slot is null until the view has built its table; a hint that arrives earlier is dropped.
    if (CTBCommonWnd* pTable = GetKindTable(m_eTableKind)) pTable->UpdateBuffer(pHint);
  } else if ((int)m_eTableKind == TBKIND_CHK) {
    if (m_pChk) m_pChk->UpdateBuffer(pHint);
  } else if (IsWorkbookKind(m_eTableKind)) {
    UpdateBufferMultiTable(pHint);
  }
}

void CTBPreView::UpdateUnit() {
  if (IsSingleKind(m_eTableKind)) {
    if (CTBCommonWnd* pTable = GetKindTable(m_eTableKind)) pTable->UnitChanged();
  } else if (IsWorkbookKind(m_eTableKind)) {
    UnitChangedMultiTable();
  }
}

// Detail views: the rows of the nodes or members of this selection change
// come or go. Hinge views: a notice that the selection changed.
void CTBPreView::UpdateSelDetail(int nHint) {
  CArray<UINT> keys;
  CDBDoc* pDoc = GetDocument();
  // Without a document the key list stays empty, but the tables of a detail view are still called.
  CDataBase* pDB = pDoc ? pDoc->GetMDBCtrl()->GetModelDB() : nullptr;
  switch ((int)m_eTableKind) {
    case TBKIND_DETAIL_PONT:
      if (pDB) pDB->GetViewCtrl()->GetCurrentPont(keys);
      break;
    case TBKIND_DETAIL_MEMB:
      if (pDB) pDB->GetViewCtrl()->GetCurrentMemb(keys);
      break;
    case TBKIND_PHGE_ALL:
    case TBKIND_PHGE_ALL_SEL:
    case TBKIND_IEHE_ALL:
    case TBKIND_PHGE_ALL_WALL:
    // Add and delete look the same to a hinge table: UpdateSelDel passes 6, it is replaced by 5
    // here, and the key list goes out empty.
    case TBKIND_IEHE_ALL_WALL: nHint = 5; break;
    // Every other kind leaves before the loop, so its worksheets hear nothing of single selection
    // changes.
    default: return;
  }
  for (CTBCommonWnd* pTable : m_arrTables) pTable->UpdateSelInDetail(nHint, keys);
}

void CTBPreView::UpdateSelAdd() { UpdateSelDetail(5); }

void CTBPreView::UpdateSelDel() { UpdateSelDetail(6); }

void CTBPreView::CloseParentFrame() {
  CFrameWnd* pFrame = GetParentFrame();
  // SendMessage returns only after the frame has handled WM_CLOSE, which may destroy this view.
  // Callers must not touch members afterwards; UpdateSelPost and OnUpdate therefore work on a
  // local copy of the kind.
  if (pFrame && pFrame->GetSafeHwnd()) pFrame->SendMessage(WM_CLOSE);
}

// The selection hints unlock the tables; a view that stays open over an
// analysed model keeps them read-only all the same, since an edit would
// reach the model and leave its results describing another model.
void CTBPreView::KeepReadOnlyWhileAnalysed() {
  CDBDoc* pDoc = GetDocument();
  // This only sets the lock and never lifts it, so it has to run after the base class call that
  // unlocks the tables.
  if (pDoc && pDoc->IsExcuted()) SetTableReadOnlyMode(1);
}

void CTBPreView::UpdateSelPre() {
  CTBCommonView::UpdateSelPre();
  KeepReadOnlyWhileAnalysed();
  // The two detail views stay because they follow the selection through UpdateSelAdd and
  // UpdateSelDel.
  if ((int)m_eTableKind != TBKIND_DETAIL_PONT && (int)m_eTableKind != TBKIND_DETAIL_MEMB) CloseParentFrame();
  CDockViewBase::CloseDockViewAll();
}

void CTBPreView::UpdateSelPost() {
  CTBCommonView::UpdateSelPost();
  KeepReadOnlyWhileAnalysed();
  const int k = m_eTableKind;
  // Fewer kinds close here than in UpdateSelPre: kind 80 closes its frame, while kind 76 or 120
  // stays open and only the docking panes go.
  if (InRange(k, 1, 74) || InRange(k, 78, 84) || InRange(k, 139, 148)) {
    CloseParentFrame();
  } else if (k == TBKIND_CHK) {
    // The checker stays, with every pane, while the user follows a finding.
    CDBDoc* pDoc = GetDocument();
    // Returning here skips the closing of the panes below.
    if (pDoc && pDoc->IsTracerMode()) return;
  }
  CDockViewBase::CloseDockViewAll();
}

void CTBPreView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  const auto* pFinish = dynamic_cast<const CDBFinishHint*>(pHint);
  // A null hint also goes to the base class, since the cast of null gives null.
  if (lHint != 38 || !pFinish) {
    CTBCommonView::OnUpdate(pSender, lHint, pHint);
    return;
  }
  const CString& strText = pFinish->m_strText;
  const int k = m_eTableKind;
  // A text known here is used up even when this view's kind does not match it; only an unknown
  // text is passed on to the base class.
  if (strText == "FINISH_CHECKING") {
    // This branch does not look at the view's own kind: any open view that gets the hint closes
    // the visible checker pane.
    CDockViewBase* pPane = CDockViewBase::GetDockViewFromID(ID_TB_DOCKVIEW_CHECKER);
    if (pPane && pPane->IsVisible()) CDockViewBase::CloseDockView(ID_TB_DOCKVIEW_CHECKER);
  } else if (strText == "FINISH_MBTB_TABLE") {
    // Kind 144 is left out and stays open on this hint, although UpdateSelPost closes it with its
    // neighbours.
    if (InRange(k, 139, 143) || InRange(k, 145, 148)) CloseParentFrame();
  } else if (strText == "FINISH_SBLA_TABLE") {
    if (k == 30) CloseParentFrame();
  } else if (strText == "FINISH_LNLD_TABLE") {
    if (k == TBKIND_LNLD) CloseParentFrame();
  } else if (strText == "FINISH_BNDR_OFFS_TABLE") {
    if (k == 26) CloseParentFrame();
  } else {
    CTBCommonView::OnUpdate(pSender, lHint, pHint);
  }
}

void CTBPreView::SetTabStyle() {
  if (!m_pTabWnd) return;
  CGXTabBeam& beam = m_pTabWnd->GetBeam();
  beam.m_clrTabText = 0xff0000;
  beam.m_clrTabFace = 0xffc0a0;
  beam.m_clrTabEdge = 0xa0a09e;
  beam.m_nTabMargin = 5;
  beam.m_nTabHeight = 17;

  CString strFace = CMsgDll::pfuncLoadStr("IDB_TB_PREVIEW_ARIAL", 0);
  auto makeFont = [&](LONG nHeight, LONG nWeight) {
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWeight = nWeight;
    std::strncpy(lf.lfFaceName, strFace, LF_FACESIZE - 1);
    auto* pFont = new CFont;
    pFont->CreateFontIndirect(&lf);
    return pFont;
  };
  // The beam holds fonts made with new, so the old one is deleted before its pointer is
  // overwritten.
  delete beam.m_pFontSelected;
  beam.m_pFontSelected = makeFont(16, FW_BOLD);
  delete beam.m_pFontNormal;
  beam.m_pFontNormal = makeFont(15, FW_NORMAL);

  const int w = m_pTabWnd->m_nBeamWidth;
  // The present width grows by two thirds in whole numbers: 300 becomes 500, and 100 becomes 166.
  // A second call on the same tab window would widen it again.
  m_pTabWnd->m_nBeamWidth = w + 2 * w / 3;
  m_pTabWnd->m_nBeamHeight = 19;
  m_pTabWnd->RecalcLayout();
}

void CTBPreView::CustomizeContextMenu(CMenu* pMenu) {
  if (!pMenu) return;
  // The entries match what the handlers can do: OnTableHingePropSetting has branches for these
  // same two hinge kinds, so the other hinge views get no entry.
  if ((int)m_eTableKind == TBKIND_DETAIL_MEMB)
    pMenu->AppendMenu(MF_STRING, ID_TB_DISPLAY_TABLES, CMsgDll::pfuncLoadStr("IDS_TB_PREVIEW_DISPLAY_TABLES", 0));
  else if ((int)m_eTableKind == TBKIND_PHGE_ALL || (int)m_eTableKind == TBKIND_IEHE_ALL)
    pMenu->AppendMenu(MF_STRING, ID_TB_HINGE_TABLE_SETTING, CMsgDll::pfuncLoadStr("IDS_TB_HINGE_TABLE_SETTING", 0));
}
