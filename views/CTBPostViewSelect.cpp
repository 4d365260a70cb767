// The result view's selection road: the selection dialog for the active
// worksheet, the settings step its view kind asks for, and the choice
// applied to the worksheets it belongs to; and the story-parameter steps.
#include <functional>

#include "CDBDoc.h"
#include "CTBCore.h"
#include "dialogs/CTBActiveNewDlg.h"
#include "dialogs/CTBSetRMFMiniDlg.h"
#include "dialogs/CTBSetSICParam.h"
#include "dialogs/CTBSetSsfcRefInfoDlg.h"
#include "framework/CTBPostDS.h"
#include "framework/CTBPostStDrftBase.h"
#include "tables/results/stories/CTBPostSsfc.h"
#include "tables/results/regularity/CTBPostWIC.h"
#include "views/CTBPostView.h"

namespace {

CTBPostDS* SourceOf(CGXGridWnd* pGrid) {
  auto* pCore = dynamic_cast<CTBCore*>(pGrid);
  return pCore ? dynamic_cast<CTBPostDS*>(pCore->GetDataSrc()) : nullptr;
}

void ReadRecordsOf(CTBPostDS* pDS) {
  if (CTBCore* pCore = pDS ? pDS->GetCore() : nullptr) pCore->GetRecCtrl()->ReadRecords();
}

// A settings step's value: into the active worksheet's source, which then
// rereads its records; with bApplyToAll into the source of every worksheet
// that has one of that class (the active one alone in a single-worksheet
// view), rereading nothing unless bRereadEach, when each source written
// rereads.
template <class TSource>
void WriteSetting(CTBPostView* pView, TSource* pActive, int bApplyToAll, const std::function<void(TSource*)>& write,
                  bool bRereadEach = false) {
  auto writeOne = [&](TSource* pDS) {
    write(pDS);
    if (bRereadEach) ReadRecordsOf(pDS);
  };
  if (!bApplyToAll) {
    write(pActive);
    ReadRecordsOf(pActive);
    return;
  }
  CArray<CGXGridWnd*> grids;
  pView->GetAllGrid(grids);
  if (grids.GetSize() < 2) {
    writeOne(pActive);
    return;
  }
  for (int i = 0; i < grids.GetSize(); ++i)
    if (auto* pDS = dynamic_cast<TSource*>(SourceOf(grids[i]))) writeOne(pDS);
}

}  // namespace

void CTBPostView::ForEachWorksheetSource(CTBPostDS* pActive, const std::function<void(CTBPostDS*)>& f) {
  CArray<CGXGridWnd*> grids;
  GetAllGrid(grids);
  if (grids.GetSize() < 2) {
    if (pActive) f(pActive);
    return;
  }
  for (int i = 0; i < grids.GetSize(); ++i)
    if (CTBPostDS* pDS = SourceOf(grids[i])) f(pDS);
}

void CTBPostView::OnActiveNewDlg() { OnActiveNew(0, m_nDlgArg); }

BOOL CTBPostView::FillSelectionOffer(CTBPostDS* pDS, TB_ACTIVE_PARAM* p) {
  if (!pDS || !p || !pDS->FillActiveParam(p)) return FALSE;
  if (p->showLoadCases) GetAllLoadcaseForActiveNew(p);
  if (p->showSteps) GetAllStepForActiveNew(p);
  if (p->showParts) GetAllPartForActiveNew(p);
  const int nIndex = pDS->GetCore() ? pDS->GetCore()->GetTableIndex() : -1;
  if (IsPOResTableForActiveEtc(nIndex)) pDS->FillActiveCustom(p);
  return TRUE;
}

void CTBPostView::OnActiveNew(int bApplyToAll) { OnActiveNew(bApplyToAll, 0); }

void CTBPostView::OnActiveNew(int bApplyToAll, int) {
  CTBPostDS* pDS = GetActiveDataSrc();
  if (!pDS) return;
  pDS->m_bDlgOpened = 1;
  CTBActiveNewDlg dlg(this);
  TB_ACTIVE_PARAM* p = &dlg.m_ActiveParam;
  if (!FillSelectionOffer(pDS, p)) return;
  const int nIndex = pDS->GetCore() ? pDS->GetCore()->GetTableIndex() : -1;
  if (pDS->HasModuleSelection()) dlg.m_nModuleKey = pDS->GetSelectedModule();

  if (dlg.DoModal() != IDOK) {
    if (m_eViewKind >= 15 && m_eViewKind <= 17) ForEachWorksheetSource(pDS, [](CTBPostDS* w) { w->m_bRefresh = 1; });
    return;
  }
  int bGoOn = 1;
  switch ((int)m_eViewKind) {
    case 13: bGoOn = OnTbSetStorParam(bApplyToAll); break;
    case 14: bGoOn = OnTbSetStorParam2(bApplyToAll); break;
    case 19: bGoOn = OnTbSetSsfcMinRefValue(bApplyToAll); break;
    case 34: bGoOn = OnTbSetSICParam(bApplyToAll); break;
    case 35: bGoOn = OnTbSetWICParam(bApplyToAll); break;
    default: break;
  }
  // A cancelled settings step drops the choice.
  if (!bGoOn) return;

  CArray<CGXGridWnd*> grids;
  GetAllGrid(grids);
  if (grids.GetSize() < 2) {
    pDS->ApplyActiveParam(p);
    pDS->m_bRefresh = 1;
    return;
  }
  for (int i = 0; i < grids.GetSize(); ++i) {
    CTBPostDS* w = SourceOf(grids[i]);
    if (!w) continue;
    auto* pCore = dynamic_cast<CTBCore*>(grids[i]);
    if (w->m_bSameKindOnly && pCore->GetTableIndex() != nIndex) continue;
    w->ApplyActiveParam(p);
    w->m_bRefresh = 1;
  }
}

int CTBPostView::OnTbSetStorParam(int) { return 0; }

int CTBPostView::OnTbSetStorParam2(int bApplyToAll) {
  const int k = m_eViewKind;
  if (k != 15 && k != 16 && k != 17 && k != 71) return 0;
  auto* pDS = dynamic_cast<CTBPostStDrftBase*>(GetActiveDataSrc());
  if (!pDS) return 0;
  CTBSetRMFMiniDlg dlg(this);
  T_STOR_DFT_PARAM param;
  pDS->GetDriftParam(param);
  dlg.SetDriftParam(param);
  if (dlg.DoModal() != IDOK) return 0;
  dlg.GetDriftParam(param);
  // Every worksheet given the new limits shows them: each rereads.
  WriteSetting<CTBPostStDrftBase>(
      this, pDS, bApplyToAll, [&](CTBPostStDrftBase* d) { d->SetDriftParam(param); }, true);
  return 1;
}

int CTBPostView::OnTbSetSICParam(int) { return m_eViewKind == 34 ? 1 : 0; }

int CTBPostView::OnTbSetWICParam(int bApplyToAll) {
  if (m_eViewKind != 35) return 0;
  auto* pDS = dynamic_cast<CTBPostWIC*>(GetActiveDataSrc());
  if (!pDS) return 0;
  CTBSetSICParam dlg(this);
  dlg.SetDriftMethod(pDS->m_nDriftMethod);
  if (dlg.DoModal() != IDOK) return 0;
  int nMethod = 0;
  dlg.GetDriftMethod(nMethod);
  // Every weight table of the view takes the method, so that each reads by
  // it when it next reads; without bApplyToAll the active one reads now.
  CArray<CGXGridWnd*> grids;
  GetAllGrid(grids);
  for (int i = 0; i < grids.GetSize(); ++i)
    if (auto* w = dynamic_cast<CTBPostWIC*>(SourceOf(grids[i]))) w->m_nDriftMethod = nMethod;
  pDS->m_nDriftMethod = nMethod;
  if (!bApplyToAll) ReadRecordsOf(pDS);
  return 1;
}

int CTBPostView::OnTbSetSsfcMinRefValue(int bApplyToAll) {
  if (m_eViewKind != 19) return 0;
  auto* pDS = dynamic_cast<CTBPostSsfc*>(GetActiveDataSrc());
  if (!pDS) return 0;
  CTBSetSsfcRefInfoDlg dlg(this);
  dlg.SetRefInfo(pDS->m_Ref);
  if (dlg.DoModal() != IDOK) return 0;
  T_TB_SSFC_REF ref;
  dlg.GetRefInfo(ref);
  WriteSetting<CTBPostSsfc>(this, pDS, bApplyToAll, [&](CTBPostSsfc* d) { d->m_Ref = ref; });
  // The view of this kind has the one worksheet: it shows the new ratio.
  if (bApplyToAll) ReadRecordsOf(pDS);
  return 1;
}
