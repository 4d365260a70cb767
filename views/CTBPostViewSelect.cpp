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
#include "tables/results/CTBPostSsfc.h"
#include "tables/results/CTBPostWIC.h"
#include "views/CTBPostView.h"

namespace {

CTBPostDS* SourceOf(CGXGridWnd* pGrid) {
  auto* pCore = dynamic_cast<CTBCore*>(pGrid);
  return pCore ? dynamic_cast<CTBPostDS*>(pCore->GetDataSrc()) : nullptr;
}

void ReadRecordsOf(CTBPostDS* pDS) {
  if (CTBCore* pCore = pDS ? pDS->GetCore() : nullptr) pCore->GetRecCtrl()->ReadRecords();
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

void CTBPostView::OnActiveNew(int bApplyToAll) { OnActiveNew(bApplyToAll, 0); }

void CTBPostView::OnActiveNew(int bApplyToAll, int) {
  CTBPostDS* pDS = GetActiveDataSrc();
  if (!pDS) return;
  pDS->m_bDlgOpened = 1;
  CTBActiveNewDlg dlg(this);
  TB_ACTIVE_PARAM* p = &dlg.m_ActiveParam;
  if (!pDS->FillActiveParam(p)) return;
  if (p->showLoadCases) GetAllLoadcaseForActiveNew(p);
  if (p->showSteps) GetAllStepForActiveNew(p);
  if (p->showParts) GetAllPartForActiveNew(p);
  const int nIndex = pDS->GetCore() ? pDS->GetCore()->GetTableIndex() : -1;
  if (IsPOResTableForActiveEtc(nIndex)) pDS->FillActiveCustom(p);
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
  if (bApplyToAll) {
    ForEachWorksheetSource(pDS, [&](CTBPostDS* w) {
      if (auto* d = dynamic_cast<CTBPostStDrftBase*>(w)) d->SetDriftParam(param);
    });
  } else {
    pDS->SetDriftParam(param);
    ReadRecordsOf(pDS);
  }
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
  if (bApplyToAll) {
    ForEachWorksheetSource(pDS, [&](CTBPostDS* w) {
      if (auto* d = dynamic_cast<CTBPostWIC*>(w)) d->m_nDriftMethod = nMethod;
    });
  } else {
    pDS->m_nDriftMethod = nMethod;
    ReadRecordsOf(pDS);
  }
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
  if (bApplyToAll) {
    ForEachWorksheetSource(pDS, [&](CTBPostDS* w) {
      if (auto* d = dynamic_cast<CTBPostSsfc*>(w)) d->m_Ref = ref;
    });
  } else {
    pDS->m_Ref = ref;
  }
  ReadRecordsOf(pDS);
  return 1;
}
