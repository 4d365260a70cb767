// How the result view follows the document: update hints, printing and
// worksheet switches. A result view never rebuilds its worksheets here: it
// converts units, calls a hook, follows deleted or changed load
// combinations, or closes.
#include <cstring>
#include <initializer_list>
#include <set>

#include "CClassDctl.h"
#include "CClassPLcom.h"
#include "CDBDoc.h"
#include "CDBHint.h"
#include "CDC.h"
#include "CFrameWnd.h"
#include "CMDBCtrl.h"
#include "CTBCore.h"
#include "DB_CDataBase.h"
#include "framework/CMyGXTabWnd.h"
#include "framework/CTBPostDS.h"
#include "framework/TBCommandIDs.h"
#include "framework/TB_ACTIVE_PARAM.h"
#include "views/CTBPostView.h"

namespace {

// The texts of hint 38 and the view kinds each closes.
struct FinishText {
  const char* lpszText;
  std::initializer_list<int> kinds;
};
const FinishText kFinishTexts[] = {
    {"FINISH_STSR_TABLE", {19}},
    {"FINISH_STAB_TABLE", {30}},
    {"FINISH_STDRFT_TABLE", {15}},
    {"FINISH_STSIC_TABLE", {34}},
    {"FINISH_STCIC_TABLE", {36}},
    {"FINISH_STTIC_TABLE", {33}},
    {"FINISH_S02Q_TABLE", {27}},
    {"FINISH_MODE_TABLE", {10}},
    {"FINISH_YIELD_TABLE", {31}},
    {"FINISH_MAXFCT_TABLE", {50, 51, 52, 53, 54}},
    {"FINISH_OVTN_TABLE", {29}},
    {"FINISH_FORCE_FRAME_TABLE", {49}},
    // The story mass view.
    {"FINISH_STMASS_TABLE", {45}},
};

// Result-table indexes of the later worksheets of views whose worksheets
// choose their own selection: a first switch to one opens the dialog.
const std::set<int> kOwnSelectionIndexes = {17,  68,  69,  71,  73,  74,  76,  79,  80,  82,  95,  96,  98,
                                            105, 106, 121, 122, 124, 125, 127, 128, 130, 131, 133, 134, 137,
                                            138, 153, 154, 156, 157, 159, 160, 162, 163, 165, 166};

constexpr UINT kChecksTracerTable = 33789;

bool IsQueryKind(int nKind) { return nKind >= 44 && nKind <= 47; }

// Every worksheet of the view that has a data source.
template <class F>
void ForEachSource(CTBView* pView, F f) {
  CArray<CGXGridWnd*> grids;
  pView->GetAllGrid(grids);
  for (int i = 0; i < grids.GetSize(); ++i) {
    auto* pCore = dynamic_cast<CTBCore*>(grids[i]);
    if (auto* pDS = pCore ? dynamic_cast<CTBPostDS*>(pCore->GetDataSrc()) : nullptr) f(pCore, pDS);
  }
}

}  // namespace

// ---- Closing -----------------------------------------------------------------

BOOL CTBPostView::CloseFrame() {
  CFrameWnd* pFrame = GetParentFrame();
  if (!pFrame || !pFrame->GetSafeHwnd() || !::IsWindow(pFrame->GetSafeHwnd())) return FALSE;
  pFrame->PostMessage(WM_CLOSE);
  return TRUE;
}

void CTBPostView::CloseParent() {
  if (CWnd* pParent = GetParent()) pParent->PostMessage(WM_CLOSE);
}

// ---- Hints -------------------------------------------------------------------

void CTBPostView::OnInitialUpdate() { CTBView::OnInitialUpdate(); }

void CTBPostView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  if (lHint == 38) {
    auto* pFinish = dynamic_cast<CDBFinishHint*>(pHint);
    if (pFinish)
      for (const FinishText& f : kFinishTexts) {
        if (pFinish->m_strText != f.lpszText) continue;
        for (int nKind : f.kinds)
          if (nKind == (int)m_eViewKind) {
            CloseFrame();
            return;
          }
      }
    CTBView::OnUpdate(pSender, lHint, pHint);
    return;
  }
  if (lHint == 13 || lHint == 14 || lHint == 15) {
    const int nKind = m_eViewKind;
    if ((nKind >= 50 && nKind <= 54) || nKind == 98 || nKind == 99) {
      CloseFrame();
      return;
    }
  }
  CTBView::OnUpdate(pSender, lHint, pHint);
}

void CTBPostView::UpdateBuffer(CObject* pHint) {
  const int nKind = m_eViewKind;
  if (nKind == TB_KIND_NONE) return;
  if (IsQueryKind(nKind) && CloseFrame()) return;
  if (!pHint) return;
  CDBDoc* pDoc = GetDocument() ? GetDocument() : CDBDoc::m_pDBDoc;
  CDataBase* pDB = pDoc ? pDoc->GetMDBCtrl()->GetDB(pHint) : nullptr;
  CViewBuff* pBuff = pDB ? pDB->GetViewBuff() : nullptr;
  if (!pBuff || pBuff->IsEmpty()) return;

  bool bDesignControl = false;
  std::set<UINT> deleted, changed;
  POSITION pos = pBuff->GetStartPosition();
  while (pos) {
    int nCode = 0;
    UINT nKey = 0;
    pBuff->GetNext(pos, nCode, nKey);
    switch (nCode) {
      case CClassDctl::UR_DCTL_ADD:
      case CClassDctl::UR_DCTL_DEL:
      case CClassDctl::UR_DCTL_MFD:
      case CClassDctl::UR_DCTL_MFS:
        bDesignControl = true;
        break;
      case CClassPLcom::UR_PLCOM_DEL:
        deleted.insert(nKey);
        break;
      case CClassPLcom::UR_PLCOM_MFD:
      case CClassPLcom::UR_PLCOM_MFS:
        changed.insert(nKey);
        break;
      default:
        break;
    }
  }
  if (bDesignControl && nKind == 27) {
    CloseFrame();
    return;
  }
  if (!deleted.empty() || !changed.empty()) FollowCombinations(deleted, changed);
}

void CTBPostView::FollowCombinations(const std::set<UINT>& deleted, const std::set<UINT>& changed) {
  const UINT kCombination = 10;
  ForEachSource(this, [&](CTBCore* pCore, CTBPostDS* pDS) {
    CArray<UINT> keys, types;
    CArray<int> valueTypes;
    pDS->GetLoadCaseSelection(keys, types, valueTypes);
    bool bDeleted = false, bChanged = false;
    for (int i = 0; i < keys.GetSize(); ++i) {
      if (types[i] != kCombination) continue;
      bDeleted = bDeleted || deleted.count(keys[i]);
      bChanged = bChanged || changed.count(keys[i]);
    }
    if (bDeleted) {
      // As the selection dialog's OK does, without the entries that name
      // a combination that is gone.
      TB_ACTIVE_PARAM param;
      if (!pDS->FillActiveParam(&param)) return;
      TB_ACTIVE_LOADCASE& lc = param.loadCases;
      for (int i = lc.chosenKeys.GetSize() - 1; i >= 0; --i) {
        if (lc.chosenTypes[i] != kCombination || !deleted.count(lc.chosenKeys[i])) continue;
        lc.chosenKeys.RemoveAt(i);
        lc.chosenTypes.RemoveAt(i);
        if (i < lc.chosenValueTypes.GetSize()) lc.chosenValueTypes.RemoveAt(i);
      }
      pDS->ApplyActiveParam(&param);
    } else if (bChanged) {
      // The names shown follow the changed combinations.
      pCore->GetRecCtrl()->DisplayRecords();
    }
  });
}

void CTBPostView::UpdateUnit() {
  if (m_eViewKind == TB_KIND_NONE) return;
  for (int i = 0; i < kTableCount; ++i)
    if (m_pGrids[i]) m_pGrids[i]->UpdateUnit();
}

void CTBPostView::UpdateSelPre() {
  if (m_eViewKind != TB_KIND_NONE) CloseParent();
}

void CTBPostView::UpdateRefresh() {
  if (IsQueryKind(m_eViewKind)) CloseFrame();
}

void CTBPostView::UpdatePostDBChanged() {
  // At once: the worksheets read the result database that is going away.
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame && pFrame->GetSafeHwnd()) pFrame->SendMessage(WM_CLOSE);
}

void CTBPostView::UpdateDgnForceChanged() {
  ForEachSource(this, [](CTBCore*, CTBPostDS* pDS) { pDS->OnDgnForceChanged(); });
}

void CTBPostView::UpdateDgnForceRemoved() {
  if (IsDgnForceTable()) CloseParent();
}

// ---- Printing ------------------------------------------------------------------

void CTBPostView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
  CGXGridWnd* pGrid = GetActiveGrid();
  if (!pGrid) return;
  // The position column is left out of the printed table.
  m_nSavedColWidth = pGrid->GetColWidth(1);
  pGrid->SetColWidth(1, 1, 0, nullptr, GX_SMART);
  CTBView::OnBeginPrinting(pDC, pInfo);
}

void CTBPostView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
  CTBView::OnEndPrinting(pDC, pInfo);
  if (CGXGridWnd* pGrid = GetActiveGrid()) pGrid->SetColWidth(1, 1, m_nSavedColWidth, nullptr, GX_SMART);
}

// ---- Worksheet switches --------------------------------------------------------------

void CTBPostView::OnTabSwitch() {
  CTBPostDS* pDS = GetActiveDataSrc();
  if (!pDS) return;
  const int nIndex = GetActiveIndex();
  if (kOwnSelectionIndexes.count(nIndex) && pDS->IsActiveDlgPending()) {
    pDS->SetActiveDlgPending(0);
    CDBDoc* pDoc = CDBDoc::m_pDBDoc;
    if (!pDoc) return;
    if (pDoc->GetTableID4Checker() == kChecksTracerTable) pDoc->StartTracerMode();
    PostSelectionCommand();
  }
  if (nIndex == 18 || nIndex == 20) m_bDriftTab = 1;
  if (nIndex == 19 || nIndex == 21) m_bDriftTab = 0;
}
