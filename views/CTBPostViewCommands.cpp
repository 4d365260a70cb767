// Commands of the result view: its right-click menu, sort, format, find,
// the Excel export of the active worksheet and the 0.2Q0 factor dialog.
#include <initializer_list>

#include "CGridExportToExcel.h"
#include "CMenu.h"
#include "CMenuUtil.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "CTBFrameworkDlg.h"
#include "dialogs/CTBQ0FDlg.h"
#include "framework/CTBFindDlg.h"
#include "framework/CTBPostDS.h"
#include "framework/TBCommandIDs.h"
#include "tables/results/stories/CTBPostS02Q.h"
#include "views/CTBPostView.h"

namespace {

// When an edit of the menu applies, besides the view kind.
enum class When {
  ALWAYS,
  INDEX_IN,      // the active worksheet's result-table index is listed
  INDEX_NOT_IN,  // it is not listed
  DRIFT_TAB,     // the view's drift-tab flag is set
};
enum class Op { APPEND, DELETE, DELETE_AT };

struct MenuEdit {
  std::initializer_list<int> kinds;  // empty: every kind
  When when;
  std::initializer_list<int> indexes;
  Op op;
  UINT nID;  // the command, or the position for DELETE_AT
  const char* lpszKey = nullptr;
};

// Applied in order. The trailing separator of the modal-mass worksheet is
// item 9 once the selection item has gone.
const MenuEdit kMenuEdits[] = {
    {{10}, When::INDEX_IN, {14, 16}, Op::DELETE, ID_TB_ACTIVE_NEW_DLG},
    {{10}, When::INDEX_IN, {15}, Op::DELETE, ID_TB_ACTIVE_NEW_DLG},
    {{10}, When::INDEX_IN, {15}, Op::DELETE_AT, 9},
    {{10}, When::INDEX_IN, {15}, Op::APPEND, ID_TB_EXPORT_GRAPH, "IDS_TB_DYN_MENU_EXPORT_GRAPH"},
    {{13}, When::ALWAYS, {}, Op::APPEND, ID_TB_SET_DRIFT_PARAM, "IDS_TB_RESULTVIEW_Set_Story_Drift_Parameters___"},
    {{13}, When::ALWAYS, {}, Op::APPEND, ID_TB_POST_IDLE_1, "IDS_TB_RESULTVIEW_Sel_Calc_Method___"},
    {{14, 17, 71}, When::ALWAYS, {}, Op::APPEND, ID_TB_SET_DRIFT_LIMITS, "IDS_TB_POSTDISP_Drift_Ang_Alw_R___"},
    {{15, 16}, When::DRIFT_TAB, {}, Op::APPEND, ID_TB_SET_DRIFT_LIMITS, "IDS_TB_POSTDISP_Drift_Ang_Alw_R___"},
    {{19}, When::ALWAYS, {}, Op::APPEND, ID_TB_SET_SSFC_REF, "IDS_TB_RESULTVIEW_Set_Allow_Shear_Weight_Ratio___"},
    {{27}, When::ALWAYS, {}, Op::APPEND, ID_TB_SET_USER_02Q, "IDS_TB_RESULTVIEW_Set_User_Defined_02Q"},
    {{35}, When::ALWAYS, {}, Op::APPEND, ID_TB_SET_WIC_PARAM, "IDS_TB_RESULTVIEW_Sel_Calc_Method___"},
    {{21, 22, 26, 49, 55, 56, 57, 59, 60, 66, 67}, When::ALWAYS, {}, Op::DELETE, ID_TB_POST_SORT},
    {{15, 16, 17, 19, 21, 22, 26, 29}, When::ALWAYS, {}, Op::DELETE, ID_TB_GRAPH},
    // The chart export is a command of the host only.
    {{}, When::ALWAYS, {}, Op::DELETE, ID_TB_EXPORT_EXCEL_GRAPH},
    {{44}, When::INDEX_NOT_IN, {61, 64, 65, 66}, Op::DELETE, ID_TB_ACTIVE_NEW_DLG},
    {{24, 45, 46}, When::ALWAYS, {}, Op::DELETE, ID_TB_ACTIVE_NEW_DLG},
};

bool Contains(std::initializer_list<int> list, int n) {
  for (int v : list)
    if (v == n) return true;
  return false;
}

}  // namespace

void CTBPostView::CustomizeResultMenu(CMenu* pPopup) {
  const int nKind = m_eViewKind;
  const int nIndex = GetActiveIndex();
  for (const MenuEdit& e : kMenuEdits) {
    if (e.kinds.size() && !Contains(e.kinds, nKind)) continue;
    if (e.when == When::INDEX_IN && !Contains(e.indexes, nIndex)) continue;
    if (e.when == When::INDEX_NOT_IN && Contains(e.indexes, nIndex)) continue;
    if (e.when == When::DRIFT_TAB && !m_bDriftTab) continue;
    switch (e.op) {
      case Op::APPEND:
        pPopup->AppendMenu(MF_STRING, e.nID, CMsgDll::pfuncLoadStr(e.lpszKey, 0));
        break;
      case Op::DELETE:
        pPopup->DeleteMenu(e.nID, MF_BYCOMMAND);
        break;
      case Op::DELETE_AT:
        pPopup->DeleteMenu(e.nID, MF_BYPOSITION);
        break;
    }
  }
}

void CTBPostView::OnContextMenu(CWnd*, CPoint point) {
  if (m_eViewKind == TB_KIND_NONE || !GetLiveActiveGrid() || !GetActiveDataSrc()) return;
  CMenu menu;
  if (!menu.LoadMenu(IDR_TB_RESULT_MENU)) return;
  CMenu* pPopup = menu.GetSubMenu(0);
  if (!pPopup) {
    menu.DestroyMenu();
    return;
  }
  CustomizeResultMenu(pPopup);
  CMenuUtil::DeleteUselessSeparator(pPopup);
  pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
  menu.DestroyMenu();
}

void CTBPostView::OnSort() {
  if (auto* pCore = dynamic_cast<CTBCore*>(GetActiveGrid())) pCore->GetSort()->ShowSortDlg();
}

void CTBPostView::OnStyleDlg() {
  if (m_eViewKind == TB_KIND_NONE) return;
  if (auto* pCore = dynamic_cast<CTBCore*>(GetActiveGrid())) CTBStyle::ShowStyleDlg(pCore->GetStyleCtrl());
}

void CTBPostView::OnTbGvFind() {
  if (m_eViewKind == TB_KIND_NONE) return;
  auto* pGrid = dynamic_cast<CTBGrid*>(GetLiveActiveGrid());
  if (!pGrid) return;
  pGrid->UpdateFindParam(CTBGrid::m_Find);
  CTBFindDlg dlg(nullptr);
  dlg.m_pGrid = pGrid;
  dlg.DoModal();
}

CString CTBPostView::GetCaptionOfGrid(CGXGridWnd* pGrid) const {
  if (!pGrid) return CString();
  for (int i = 0; i < kTableCount; ++i)
    if (m_pGrids[i] && static_cast<CGXGridWnd*>(m_pGrids[i]) == pGrid) return m_pCaptions[i];
  return CString();
}

void CTBPostView::OnExportExcel() {
  auto* pGrid = dynamic_cast<CTBGrid*>(GetActiveGrid());
  if (!pGrid) return;
  CGridExportToExcel exporter;
  exporter.ExportExcel(pGrid, GetCaptionOfGrid(pGrid));
}

void CTBPostView::OnExportExcelGraph() {
  auto* pGrid = dynamic_cast<CTBGrid*>(GetActiveGrid());
  if (!pGrid) return;
  CGridExportToExcel exporter;
  exporter.ExportExcelGraph(pGrid, GetCaptionOfGrid(pGrid));
}

void CTBPostView::OnTbCmenuSetUserDeinfed02Q() {
  if (m_eViewKind != 27) return;
  auto* pCore = dynamic_cast<CTBCore*>(GetActiveGrid());
  auto* pDS = pCore ? dynamic_cast<CTBPostS02Q*>(pCore->GetDataSrc()) : nullptr;
  if (!pDS) return;
  CArray<UINT> keys;
  CArray<int> types;
  pDS->GetSelLoadCases(keys, types);
  CTBQ0FDlg dlg(nullptr);
  dlg.SetLoadCase(keys, types);
  if (dlg.DoModal() == IDOK) pCore->GetRecCtrl()->ReadRecords();
}

void CTBPostView::OnViewByItem(int) {
  // Looks the worksheet up and changes nothing.
  GetActiveGrid();
  IsQueryTable();
}
