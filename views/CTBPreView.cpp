// Building and filling the model-table view.
#include "views/CTBPreView.h"

#include <algorithm>

#include "CClassMctl.h"
#include "CClassPfct.h"
#include "CDBDoc.h"
#include "CFrameWnd.h"
#include "CMDBCtrl.h"
#include "framework/CMyGXTabWnd.h"
#include "dialogs/CTBSetIeheDlg.h"
#include "dialogs/CTBSetPhgeDlg.h"
#include "CViewCtrl.h"
#include "DB_CDataBase.h"
#include "tables/model/checker/CTBChk.h"
#include "tables/model/hinges/CTBPhgeFEMA.h"
#include "tables/model/hinges/CTBIeheMUL.h"
#include "tables/model/hinges/CTBPhgeMUL.h"
#include "views/TBPreViewIDs.h"
#include "views/TBPreViewKinds.h"
#include "afxui.h"

IMPLEMENT_DYNCREATE(CTBPreView, CTBCommonView)

BEGIN_MESSAGE_MAP(CTBPreView, CTBCommonView)
  ON_WM_SIZE()
  ON_COMMAND(ID_TB_DISPLAY_TABLES, OnTableDisplayDlg)
  ON_COMMAND(ID_TB_HINGE_TABLE_SETTING, OnTableHingePropSetting)
  ON_COMMAND(ID_TB_CHECKER_TRACE, OnContextBasis)
END_MESSAGE_MAP()

namespace {

// Style of a single table's grid: child, visible, both scroll bars.
const DWORD kSingleGridStyle = 0x50300000;
// RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW.

void SetHingeSelectedOnly(CTBCommonWnd* pTable) {
  if (auto* p = dynamic_cast<CTBPhgeFEMA*>(pTable)) p->SetSelectedOnly(1);
  if (auto* p = dynamic_cast<CTBPhgeMUL*>(pTable)) p->SetSelectedOnly(1);
  if (auto* p = dynamic_cast<CTBIeheMUL*>(pTable)) p->SetSelectedOnly();
}

// Overwrites a hinge table's settings record and applies it.
void ApplyHingeParam(CTBCommonWnd* pTable, const TBHingeParamFields& param) {
  if (auto* p = dynamic_cast<CTBPhgeMUL*>(pTable)) {
    static_cast<TBHingeParamFields&>(p->m_TableParam) = param;
    p->ApplyTableParam();
  } else if (auto* p = dynamic_cast<CTBPhgeFEMA*>(pTable)) {
    static_cast<TBHingeParamFields&>(p->m_TableParam) = param;
    p->ApplyTableParam();
  } else if (auto* p = dynamic_cast<CTBIeheMUL*>(pTable)) {
    static_cast<TBHingeParamFields&>(p->m_TableParam) = param;
    p->ApplyTableParam();
  }
}

// The settings of a hinge view: the given record, or else the defaults as
// the user changes them in the settings dialog (a cancel keeps them).
template <class TDlg, class TParam>
TParam HingeRecord(const TParam* pGiven) {
  if (pGiven) return *pGiven;
  TParam param;
  param.Initialize();
  TDlg dlg(nullptr);
  if (dlg.DoModal() == IDOK) dlg.GetData(param);
  return param;
}

// The model facts that decide the worksheets of a workbook.
TBGroupContext GroupContext(CDBDoc* pDoc, int nMembScope) {
  TBGroupContext ctx;
  ctx.nMembScope = nMembScope;
  ctx.bBraceMemberTypes = CClassMctl::IsCurCodeTypeST(1) ? TRUE : FALSE;
  T_PFCT_D pfct;
  pfct.Initialize();
  if (pDoc) {
    ctx.bPreMode = pDoc->IsPreMode();
    CDataBase* pDB = pDoc->GetMDBCtrl()->GetModelDB();
    CClassPfct* pClass = pDB ? pDB->Get<CClassPfct>() : nullptr;
    if (!pClass || !pClass->Get(1, pfct)) pfct.Initialize();
  }
  ctx.bSinglePerfLevelTable = pfct.nForm == 1 ? TRUE : FALSE;
  return ctx;
}

}  // namespace

CTBPreView::CTBPreView() = default;

CTBPreView::~CTBPreView() = default;

CDBDoc* CTBPreView::GetDocument() const { return CDBDoc::m_pDBDoc; }

CString CTBPreView::GetTableName(enTableKind eKind) { return TBPreViewKinds::GetTableName(eKind); }

int CTBPreView::SlotOf(int nKind) {
  switch (nKind) {
    case TBKIND_PHGE_FEMA_SEL: return TBKIND_PHGE_FEMA;
    case TBKIND_PHGE_MULT_SEL: return TBKIND_PHGE_MULT;
    case TBKIND_IEHE_HYST_SEL: return TBKIND_IEHE_HYST;
    default: return nKind;
  }
}

CTBCommonWnd* CTBPreView::GetKindTable(int nKind) const {
  if (nKind < 0 || nKind > TB_KIND_LAST) return nullptr;
  return m_pKindTables[SlotOf(nKind)];
}

// ---- Making tables -----------------------------------------------------------

CTBCommonWnd* CTBPreView::MakeTable(const TBPreViewKindInfo& kind) {
  CTBCommonWnd* pTable = TBPreViewKinds::CreateTable(kind);
  if (!pTable) return nullptr;
  m_pKindTables[SlotOf(kind.nKind)] = pTable;
  if (kind.nKind == TBKIND_CHK) m_pChk = dynamic_cast<CTBChk*>(pTable);
  return pTable;
}

CTBCommonWnd* CTBPreView::BuildSingle(CDBDoc* pDoc, CRect& rect, const TBPreViewKindInfo& kind) {
  CTBCommonWnd* pTable = MakeTable(kind);
  if (!pTable) return nullptr;
  pTable->Create(kSingleGridStyle, rect, this, 0);
  if (kind.nKind == TBKIND_CHK)
    pTable->Initialize();
  else
    pTable->InitTable(this);
  pTable->LockUpdate(TRUE);
  AddWorksheet(pTable, TBPreViewKinds::LabelOf(kind));
  pTable->LockUpdate(FALSE);
  return pTable;
}

void CTBPreView::AddTables(CDBDoc* pDoc, CArray<enTableKind>& kinds) {
  std::vector<int> list;
  for (enTableKind e : kinds) list.push_back(e);
  AddTables(pDoc, list);
}

void CTBPreView::AddTables(CDBDoc* pDoc, const std::vector<int>& kinds) {
  if (!m_pTabWnd) return;
  for (int nKind : kinds) {
    const TBPreViewKindInfo& kind = TBPreViewKinds::Of(nKind);
    if (!kind.bTableKind) continue;
    // The brace member types exist only under the design codes of type ST.
    if (nKind == TBKIND_MTBR && !CClassMctl::IsCurCodeTypeST(1)) continue;
    CTBCommonWnd* pTable = MakeTable(kind);
    if (!pTable) continue;
    if (kind.bSelectedMembers) SetHingeSelectedOnly(pTable);
    pTable->Create(0, CRect(0, 0, 1, 1), m_pTabWnd, m_pTabWnd->GetNextID());
    pTable->InitTable(this);
    CString strLabel = TBPreViewKinds::LabelOf(kind);
    m_arrTables.Add(pTable);
    m_arrTableKinds.Add(nKind);
    pTable->LockUpdate(TRUE);
    AddWorksheet(pTable, strLabel);
    pTable->LockUpdate(FALSE);
  }
}

void CTBPreView::BuildWorkbookOf(CDBDoc* pDoc, int nViewKind, int nRunMode, int nMembScope) {
  BuildWorkbook();
  std::vector<int> kinds;
  TBPreViewKinds::GetGroupTables(nViewKind, GroupContext(pDoc, nMembScope), kinds);
  AddTables(pDoc, kinds);
  for (CTBCommonWnd* pTable : m_arrTables) pTable->SetTableRunMode(nRunMode);
}

void CTBPreView::ActivateWorksheet(int nIndex) {
  if (!m_pTabWnd || m_pTabWnd->GetTabCount() == 0) return;
  if (nIndex < 0 || nIndex >= m_pTabWnd->GetTabCount()) nIndex = 0;
  m_pTabWnd->ActivateTab(nIndex);
}

void CTBPreView::BuildGroup(CDBDoc* pDoc, CRect& rect, int nGroupKind, int nAskedKind) {
  BuildWorkbookOf(pDoc, nGroupKind, 1);
  // The asked worksheet, or the first when the group itself was asked or
  // the asked worksheet was not made (no brace member types).
  int nIndex = 0;
  if (nGroupKind != TBKIND_GROUP_MPFF) {
    for (int i = 0; i < m_arrTableKinds.GetSize(); ++i)
      if (m_arrTableKinds[i] == nAskedKind) nIndex = i;
  }
  ActivateWorksheet(nIndex);
  SetTabStyle();
}

void CTBPreView::LoadSelectionKeys(BOOL bMembers) {
  m_arrSelKeys.RemoveAll();
  CDBDoc* pDoc = GetDocument();
  CDataBase* pDB = pDoc ? pDoc->GetMDBCtrl()->GetModelDB() : nullptr;
  if (!pDB) return;
  CArray<UINT, UINT> keys;
  if (bMembers)
    pDB->GetViewCtrl()->GetAllSelectedMemb(keys);
  else
    pDB->GetViewCtrl()->GetAllSelectedPont(keys);
  std::vector<UINT> sorted(keys.begin(), keys.end());
  std::sort(sorted.begin(), sorted.end());
  for (UINT k : sorted) m_arrSelKeys.Add(k);
}

// ---- Named builders ------------------------------------------------------------

#define TB_PREVIEW_DEFINE_SINGLE_BUILDER(cls, name, kind)                       \
  cls* CTBPreView::name(CDBDoc* pDoc, CRect& rect) {                            \
    return TBTableCast<cls>(BuildSingle(pDoc, rect, TBPreViewKinds::Of(kind))); \
  }
#define TB_PREVIEW_DEFINE_GROUP_FORWARDER(cls, name, kind)                \
  void CTBPreView::name(CDBDoc* pDoc, CRect& rect) {                      \
    BuildGroup(pDoc, rect, TBPreViewKinds::Of(kind).nOpeningGroup, kind); \
  }
#define TB_PREVIEW_DEFINE_NO_BUILDER(cls, name, kind)
#define TB_MODEL(status, cls, regName, role, kind, selKind, group, caption, label, builder, name, opens) \
  TB_PREVIEW_DEFINE_##builder(cls, name, opens)
#define TB_NAME(set, name)
#include "tables/TBTableList.inl"
#undef TB_MODEL
#undef TB_NAME
#undef TB_PREVIEW_DEFINE_SINGLE_BUILDER
#undef TB_PREVIEW_DEFINE_GROUP_FORWARDER
#undef TB_PREVIEW_DEFINE_NO_BUILDER
#define TB_GROUP_BUILDER(name, kind) \
  void CTBPreView::name(CDBDoc* pDoc, CRect& rect, int nKind) { BuildGroup(pDoc, rect, kind, nKind); }
#include "views/TBPreViewBuilders.inl"
#undef TB_GROUP_BUILDER

void CTBPreView::OnInitialUpdatePontMemb(CDBDoc* pDoc, CRect& rect) {
  BuildWorkbookOf(pDoc, TBKIND_COMPOSITE_PONT_MEMB, 1);
  SetTabStyle();
}

void CTBPreView::OnInitialUpdatePontDetail(CDBDoc* pDoc, CRect& rect) {
  LoadSelectionKeys(FALSE);
  BuildWorkbookOf(pDoc, TBKIND_DETAIL_PONT, 2);
  SetTabStyle();
}

void CTBPreView::OnInitialUpdateMembDetail(CDBDoc* pDoc, CRect& rect) {
  LoadSelectionKeys(TRUE);
  BuildWorkbookOf(pDoc, TBKIND_DETAIL_MEMB, 2);
  SetTabStyle();
}

// Tables of a hinge view with their settings record; the first worksheet
// active.
void CTBPreView::BuildHingeView(CDBDoc* pDoc, int nKind, const void* pParam) {
  const auto* pFields = static_cast<const TBHingeParamFields*>(pParam);
  BuildWorkbookOf(pDoc, nKind, 1, pFields ? pFields->nMembScope : 0);
  if (pFields)
    for (CTBCommonWnd* pTable : m_arrTables) ApplyHingeParam(pTable, *pFields);
  ActivateWorksheet(0);
  SetTabStyle();
}

void CTBPreView::OnInitialUpdatePhgeAll(CDBDoc* pDoc, CRect& rect, int nKind, T_TB_PHGE_PARAM* pParam) {
  T_TB_PHGE_PARAM param = HingeRecord<CTBSetPhgeDlg>(pParam);
  BuildHingeView(pDoc, TBKIND_PHGE_ALL, &param);
}

void CTBPreView::OnInitialUpdatePhgeAll2(CDBDoc* pDoc, CRect& rect, int nKind) {
  T_TB_PHGE_PARAM param = HingeRecord<CTBSetPhgeDlg, T_TB_PHGE_PARAM>(nullptr);
  BuildHingeView(pDoc, TBKIND_PHGE_ALL_SEL, &param);
}

void CTBPreView::OnInitialUpdateIeheAll(CDBDoc* pDoc, CRect& rect, int nKind, T_TB_IEHE_PARAM* pParam) {
  T_TB_IEHE_PARAM param = HingeRecord<CTBSetIeheDlg>(pParam);
  BuildHingeView(pDoc, TBKIND_IEHE_ALL, &param);
}

void CTBPreView::OnInitialUpdatePhgeWallAll(CDBDoc* pDoc, CRect& rect, int nKind) {
  BuildHingeView(pDoc, TBKIND_PHGE_ALL_WALL, nullptr);
}

void CTBPreView::OnInitialUpdateIeheWallAll(CDBDoc* pDoc, CRect& rect, int nKind) {
  BuildHingeView(pDoc, TBKIND_IEHE_ALL_WALL, nullptr);
}

// ---- Entry points ------------------------------------------------------------------

void CTBPreView::Build(CDBDoc* pDoc, CRect& rect, const TBPreViewKindInfo& kind, void* pParam) {
  const int nKind = kind.nKind;
  switch (kind.nRole) {
    case TBK_SINGLE: BuildSingle(pDoc, rect, kind); break;
    case TBK_TAB:
      if (kind.nOpeningGroup >= 0) BuildGroup(pDoc, rect, kind.nOpeningGroup, nKind);
      break;
    case TBK_GROUP: BuildGroup(pDoc, rect, nKind, nKind); break;
    case TBK_COMPOSITE: OnInitialUpdatePontMemb(pDoc, rect); break;
    case TBK_DETAIL:
      if (nKind == TBKIND_DETAIL_PONT)
        OnInitialUpdatePontDetail(pDoc, rect);
      else
        OnInitialUpdateMembDetail(pDoc, rect);
      break;
    case TBK_HINGE_VIEW:
      switch (nKind) {
        case TBKIND_PHGE_ALL:
          OnInitialUpdatePhgeAll(pDoc, rect, nKind, static_cast<T_TB_PHGE_PARAM*>(pParam));
          break;
        case TBKIND_PHGE_ALL_SEL: OnInitialUpdatePhgeAll2(pDoc, rect, nKind); break;
        case TBKIND_IEHE_ALL:
          OnInitialUpdateIeheAll(pDoc, rect, nKind, static_cast<T_TB_IEHE_PARAM*>(pParam));
          break;
        case TBKIND_PHGE_ALL_WALL: OnInitialUpdatePhgeWallAll(pDoc, rect, nKind); break;
        default: OnInitialUpdateIeheWallAll(pDoc, rect, nKind); break;
      }
      break;
    default: break;  // kind 0 and kinds that are no view kinds build nothing
  }
}

void CTBPreView::DestroyContent() {
  CArray<CGXGridWnd*> grids;
  GetAllGrid(grids);
  for (CGXGridWnd* pGrid : grids) delete pGrid;
  delete m_pTabWnd;
  m_pTabWnd = nullptr;
  m_pGridWnd = nullptr;
  m_pChk = nullptr;
  std::fill(std::begin(m_pKindTables), std::end(m_pKindTables), nullptr);
  m_arrTables.RemoveAll();
  m_arrTableKinds.RemoveAll();
  m_arrSelKeys.RemoveAll();
}

void CTBPreView::LoadAllRows(CTBCommonWnd* pTable, BOOL bAfterOpen) {
  if (!pTable) return;
  pTable->LockUpdate(TRUE);
  pTable->MakeItemEx(nullptr, -2, 0);
  if (bAfterOpen) pTable->OnAfterOpen();
  pTable->LockUpdate(FALSE);
  pTable->Redraw();
}

void CTBPreView::MakeItemExMultiTable(int) {
  for (CTBCommonWnd* pTable : m_arrTables) {
    pTable->PreFilterRecord(m_arrSelKeys);
    pTable->OnAfterOpen();
  }
}

void CTBPreView::MakeItemExMemberTable() {
  for (CTBCommonWnd* pTable : m_arrTables) LoadAllRows(pTable, FALSE);
}

BOOL CTBPreView::HasContent() const { return m_pTabWnd || m_pGridWnd; }

// The first fill of a built view, under the wait cursor once the frame is
// painted. SetTable opens single tables (OnAfterOpen) and leaves the
// checker to fill itself; the initial update only loads them.
void CTBPreView::Fill(const TBPreViewKindInfo& kind, BOOL bBySetTable) {
  PaintBeforeFill();
  CWaitCursor wait;
  const int nKind = kind.nKind;
  switch (kind.nRole) {
    case TBK_DETAIL: MakeItemExMultiTable(); break;
    // Hinge views show their rows (all, or the selected members' hinges as
    // each table decides), however they were opened.
    case TBK_HINGE_VIEW:
      for (CTBCommonWnd* pTable : m_arrTables) LoadAllRows(pTable, TRUE);
      break;
    case TBK_TAB:
    case TBK_GROUP:
    case TBK_COMPOSITE: MakeItemExMemberTable(); break;
    case TBK_SINGLE:
      if (!bBySetTable)
        LoadAllRows(GetKindTable(nKind), FALSE);
      else if (nKind != TBKIND_CHK)
        LoadAllRows(GetKindTable(nKind), TRUE);
      break;
    default: break;
  }
  FinishFill();
}

void CTBPreView::SetTable(enTableKind eKind, void* pParam) {
  CDBDoc* pDoc = GetDocument();
  CRect rect;
  if (m_hWnd) GetClientRect(&rect);
  // A view asked for another kind starts again from nothing.
  if (HasContent()) DestroyContent();
  m_eTableKind = eKind;
  const TBPreViewKindInfo& kind = TBPreViewKinds::Of(eKind);
  Build(pDoc, rect, kind, pParam);

  SetWindowTitleName(TBPreViewKinds::TitleOf(kind));
  if (kind.nKind == TB_KIND_NONE || !kind.bViewKind) return;

  Fill(kind, TRUE);
}

void CTBPreView::OnInitialUpdate() {
  CDBDoc* pDoc = GetDocument();
  CRect rect;
  if (m_hWnd) GetClientRect(&rect);
  // A view that SetTable has built already is not built a second time.
  const BOOL bBuild = !HasContent();
  const TBPreViewKindInfo* pKind = &TBPreViewKinds::Of(m_eTableKind);
  if (bBuild) {
    Build(pDoc, rect, *pKind, nullptr);
    // A worksheet kind opened its group: the view shows the group.
    if (pKind->nOpeningGroup >= 0) {
      m_eTableKind = static_cast<enTableKind>(pKind->nOpeningGroup);
      pKind = &TBPreViewKinds::Of(pKind->nOpeningGroup);
    }
  }
  CTBCommonView::OnInitialUpdate();
  if (!bBuild || (int)m_eTableKind == TB_KIND_NONE || !pKind->bViewKind) return;

  Fill(*pKind, FALSE);
}

// ---- Host operations -------------------------------------------------------------

void CTBPreView::UpdateMemberTable(enTableKind eKind) {
  if ((int)eKind >= TBKIND_MBCL && (int)eKind <= TBKIND_GROUP_MEMB) MakeItemExMemberTable();
}

void CTBPreView::UpdateChk() {
  if (m_pChk) m_pChk->RefreshResults();
}

CMDIChildWnd* CTBPreView::FindTBFrame(CRuntimeClass* pViewClass, CDocument* pDoc, const CString& strTitle) {
  if (!pDoc || !pViewClass || !pViewClass->IsDerivedFrom(RUNTIME_CLASS(CTitleCtrlView))) return nullptr;
  POSITION pos = pDoc->GetFirstViewPosition();
  while (pos) {
    CView* pView = pDoc->GetNextView(pos);
    if (!pView || !pView->IsKindOf(pViewClass)) continue;
    if (static_cast<CTitleCtrlView*>(pView)->GetWindowTitleName() == strTitle)
      return dynamic_cast<CMDIChildWnd*>(pView->GetParentFrame());
  }
  return nullptr;
}

void CTBPreView::OnSize(UINT nType, int cx, int cy) {
  if ((int)m_eTableKind == TBKIND_CHK && m_pChk) m_pChk->AdjustColWidths();
  CTBCommonView::OnSize(nType, cx, cy);
}
