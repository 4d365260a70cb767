// Commands of the model-table view: the table display dialog of the
// member-detail view and the settings of the hinge views.
#include <set>
#include <string>

#include "CDBDoc.h"
#include "framework/CMyGXTabWnd.h"
#include "dialogs/CTBDisplayDlg.h"
#include "views/CTBPreView.h"
#include "dialogs/CTBSetIeheDlg.h"
#include "dialogs/CTBSetPhgeDlg.h"
#include "tables/model/checker/CTBChk.h"
#include "tables/model/hinges/CTBPhgeFEMA.h"
#include "tables/model/hinges/CTBIeheMUL.h"
#include "tables/model/hinges/CTBPhgeMUL.h"
#include "views/TBPreViewKinds.h"

void CTBPreView::RemoveWorksheet(int nIndex) {
  if (!m_pTabWnd || nIndex < 0 || nIndex >= m_pTabWnd->GetTabCount()) return;
  CWnd* pWnd = m_pTabWnd->GetTabWnd(nIndex);
  m_pTabWnd->RemoveTab(nIndex);
  if (nIndex < m_arrTables.GetSize()) {
    CTBCommonWnd* pTable = m_arrTables[nIndex];
    for (CTBCommonWnd*& pSlot : m_pKindTables)
      if (pSlot == pTable) pSlot = nullptr;
    if (pTable == m_pChk) m_pChk = nullptr;
    m_arrTables.RemoveAt(nIndex);
    m_arrTableKinds.RemoveAt(nIndex);
  }
  delete pWnd;
}

void CTBPreView::OnTableDisplayDlg() {
  if (!m_pTabWnd) return;
  // The labels of the worksheets, in tab order.
  CStringArray labels;
  for (int i = 0; i < m_pTabWnd->GetTabCount(); ++i) {
    CString strLabel = m_pTabWnd->GetTabName(i);
    if (strLabel.IsEmpty()) return;
    labels.Add(strLabel);
  }

  CTBDisplayDlg dlg(nullptr);
  dlg.SetShownTables(labels);
  if (dlg.DoModal() != IDOK) return;
  CStringArray ticked;
  dlg.GetShownTables(ticked);
  CStringArray added, removed;
  CTBDisplayDlg::CompareTableLists(labels, ticked, added, removed);

  // Element tables and their physical-member twins carry the same labels,
  // so worksheets are removed by walking them, not by label: every
  // worksheet whose label is not ticked goes, exactly once.
  std::set<std::string> keep;
  for (const CString& s : ticked) keep.insert(s.str());
  for (int i = m_pTabWnd->GetTabCount() - 1; i >= 0; --i)
    if (!keep.count(m_pTabWnd->GetTabName(i).str())) RemoveWorksheet(i);

  std::vector<int> kinds;
  for (const CString& s : added)
    if (int nKind = CTBDisplayDlg::GetTableKind(s)) kinds.push_back(nKind);
  if (kinds.empty()) return;
  AddTables(GetDocument(), kinds);
  for (CTBCommonWnd* pTable : m_arrTables) pTable->SetTableRunMode(2);
  LoadSelectionKeys(TRUE);
  MakeItemExMultiTable();
}

void CTBPreView::OnTableHingePropSetting() {
  if ((int)m_eTableKind == TBKIND_PHGE_ALL) {
    CTBSetPhgeDlg dlg(nullptr);
    if (dlg.DoModal() != IDOK) return;
    T_TB_PHGE_PARAM param;
    dlg.GetData(param);
    const int bSelectedOnly = param.nMembScope == 1 ? 1 : 0;
    for (CTBCommonWnd* pTable : m_arrTables) {
      if (auto* p = dynamic_cast<CTBPhgeMUL*>(pTable)) {
        p->SetSelectedOnly(bSelectedOnly);
        p->m_TableParam = param;
        p->ApplyTableParam();
      } else if (auto* p = dynamic_cast<CTBPhgeFEMA*>(pTable)) {
        p->SetSelectedOnly(bSelectedOnly);
        p->m_TableParam = param;
        p->ApplyTableParam();
      } else {
        continue;
      }
      pTable->MakeItemEx(nullptr, -2, 0);
    }
  } else if ((int)m_eTableKind == TBKIND_IEHE_ALL) {
    CTBSetIeheDlg dlg(nullptr);
    if (dlg.DoModal() != IDOK) return;
    T_TB_IEHE_PARAM param;
    dlg.GetData(param);
    // The table keeps the member scope it was built with.
    for (CTBCommonWnd* pTable : m_arrTables) {
      if (auto* p = dynamic_cast<CTBIeheMUL*>(pTable)) {
        p->m_TableParam = param;
        p->ApplyTableParam();
        pTable->MakeItemEx(nullptr, -2, 0);
      }
    }
  }
}
