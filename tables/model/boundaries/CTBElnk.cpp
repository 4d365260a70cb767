#include "tables/model/boundaries/CTBElnk.h"

#include <iterator>
#include <unordered_set>

#include "CViewCtrl.h"
#include "framework/TBRowRestore.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBElnk, CTBCommonWnd)

namespace {

using T_Elnk = CTBElnk::TableBase;
using enum TBKind;

// Link types; typed texts must match exactly. A code outside the list
// shows an empty cell.
constexpr STBChoice kTypeItems_Elnk[] = {{0, "IDS_TB_ELNK_TYPE_GEN"},
                                         {1, "IDS_TB_ELNK_TYPE_RIGD"},
                                         {2, "IDS_TB_ELNK_TYPE_TONLY"},
                                         {3, "IDS_TB_ELNK_TYPE_CONLY"}};
constexpr STBChoiceList kTypes_Elnk{.items = kTypeItems_Elnk, .bRefuse = TRUE};

// General: all six stiffnesses; rigid: none; tension or compression only
// (and a text that names no type): the axial one.
constexpr int kControls_Elnk[] = {CTBElnk::ID_TYPE};
constexpr int kStiffs_Elnk[] = {CTBElnk::ID_KDX, CTBElnk::ID_KDY, CTBElnk::ID_KDZ,
                                CTBElnk::ID_KRX, CTBElnk::ID_KRY, CTBElnk::ID_KRZ};
uint64_t TypeStiffs_Elnk(const CString* texts) {
  int nType = -1;
  if (!TBChoices::CodeOf(kTypes_Elnk, texts[0], nType)) nType = -1;
  if (nType == 0) return 0x3F;
  if (nType == 1) return 0;
  return 0x1;
}
constexpr STBDependentCells kDependent_Elnk{kControls_Elnk, kStiffs_Elnk, TypeStiffs_Elnk};

constexpr unsigned kReal_Elnk = TBC_REQUIRED | TBC_CHECK_DOUBLE;

template <int I>
constexpr T_Elnk::Column Stiff_Elnk(const char* pszTitle, int nWidth) {
  return {pszTitle, Real, &T_ELNK_D::unit[I + 1], kReal_Elnk, {Real, 2, 3, nWidth}, "0",
          T_Elnk::ReadRealAt<&T_ELNK_D::dStiff, I>, T_Elnk::WriteRealAt<&T_ELNK_D::dStiff, I>, nullptr, GX_FMT_FIXED, 6};
}

constexpr T_Elnk::Column kColumns_Elnk[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_DISABLED | TBC_HIDDEN, {Int, 2, 0, 0}, "", T_Elnk::ReadKey,
     T_Elnk::WriteKey, nullptr, -1, 0},
    {"IDS_TB_ELNK_Point1", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 50}, "0",
     T_Elnk::ReadNode<&T_ELNK_D::nPont1>, T_Elnk::WriteNode<&T_ELNK_D::nPont1>},
    {"IDS_TB_ELNK_Point2", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 50}, "0",
     T_Elnk::ReadNode<&T_ELNK_D::nPont2>, T_Elnk::WriteNode<&T_ELNK_D::nPont2>},
    {"IDS_TB_ELNK_Type", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 80}, "",
     T_Elnk::ReadChoice<&T_ELNK_D::nType, kTypes_Elnk>, T_Elnk::WriteChoice<&T_ELNK_D::nType, kTypes_Elnk>, T_Elnk::ChoiceItems<kTypes_Elnk>},
    {"IDS_TB_ELNK_BAng", Real, &T_ELNK_D::unit[0], kReal_Elnk, {Real, 2, 3, 80}, "0", T_Elnk::ReadReal<&T_ELNK_D::dBeta>,
     T_Elnk::WriteReal<&T_ELNK_D::dBeta>},
    Stiff_Elnk<0>("IDS_TB_ELNK_KDx", 80),
    Stiff_Elnk<1>("IDS_TB_ELNK_KDy", 80),
    Stiff_Elnk<2>("IDS_TB_ELNK_KDz", 80),
    Stiff_Elnk<3>("IDS_TB_ELNK_KRx", 110),
    Stiff_Elnk<4>("IDS_TB_ELNK_KRy", 110),
    Stiff_Elnk<5>("IDS_TB_ELNK_KRz", 110),
};
static_assert(std::size(kColumns_Elnk) == CTBElnk::ID_COUNT);

constexpr STBSortDef kSort_Elnk[] = {{CTBElnk::ID_NODE1, 0, 0}, {CTBElnk::ID_NODE2, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBElnk, s_reg_Elnk, T_Elnk::PrefInfoOf<kColumns_Elnk>, T_Elnk::DefaultTexts(kColumns_Elnk));

// A new row shows the key the database will give it; the link is added
// through the keyless form.
CTBElnk::CTBElnk()
    : TableBase(Setup{.pReg = &s_reg_Elnk,
                      .cols = kColumns_Elnk,
                      .sort = kSort_Elnk,
                      .nHeaderHeight = 36,
                      .bAppendRow = TRUE,
                      .bInsertByKey = TRUE,
                      .nViewKey = VIEW_NODE,
                      .nNewKey = NEWKEY_OWN,
                      .pDependent = &kDependent_Elnk,
                      .bKeylessAdd = TRUE}) {}

CTBElnk::~CTBElnk() = default;

// Key and first node stay in view when the grid scrolls sideways.
void CTBElnk::OnInitColumns() {
  ROWCOL keyCol, nodeCol;
  if (GetColumnNoFor(ID_KEY, keyCol) && GetColumnNoFor(ID_NODE1, nodeCol)) SetFrozenCols(nodeCol, keyCol, GX_NOREDRAW);
}

// Both node columns follow a renumbering, and a node deleted by the update
// keeps its number while its links' rows are found.
void CTBElnk::OnBufferArrived(CViewBuff* pBuff) {
  MakeDeletedPontMap(pBuff);
  ConvOldPontNo2NewPontNo(pBuff, ID_NODE1, ID_NODE2);
}

void CTBElnk::UpdateBuffer(CObject* pHint) {
  TableBase::UpdateBuffer(pHint);
  RemoveAllDeletedPontMap();
}

BOOL CTBElnk::IsShownInView(CViewCtrl* pView, UINT, const T_ELNK_D& rec) {
  return pView->IsExistPont(rec.nPont1) && pView->IsExistPont(rec.nPont2);
}

void CTBElnk::PreFilterRecord(CArray<UINT>& keys) {
  CArray<UINT> links;
  if (CClassElnk* pElnk = Class()) {
    for (UINT k : keys)
      for (UINT l : pElnk->GetKeysOfPont(k))
        if (const T_ELNK_D* p = pElnk->Find(l); p && p->nPont1 == k) links.Add(l);
  }
  CTBCommonWnd::PreFilterRecord(links);
}

void CTBElnk::UpdateSelInDetail(int nHint, CArray<UINT>& keys) {
  CClassElnk* pElnk = Class();
  if ((nHint != 5 && nHint != 6) || !pElnk) return;
  const std::unordered_set<UINT> nodes(keys.begin(), keys.end());
  std::unordered_set<UINT> seen;
  CBulkChange lock(*this);
  for (UINT k : keys)
    for (UINT l : pElnk->GetKeysOfPont(k)) {
      const T_ELNK_D* p = pElnk->Find(l);
      if (!p || !seen.insert(l).second || !nodes.count(p->nPont1) || !nodes.count(p->nPont2)) continue;
      if (nHint == 5) InsertRecordRow(l, *p);
      else RemoveRecordRow(l, *p);
    }
}

// The row shows the stored link again.
BOOL CTBElnk::OnCanceledModify() {
  TableBase::OnCanceledModify();
  TBRestoreCurrentRowByKeyColumn(*this, ID_KEY);
  return TRUE;
}
