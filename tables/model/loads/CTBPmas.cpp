/*
 * Shows and edits lumped masses by node and refuses a row that would give a node a second mass.
 * Both save methods run the same check on the typed node first and pass the row to the base class
 * only when it finds no clash.
 */
#include "tables/model/loads/CTBPmas.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPmas, CTBCommonWnd)

namespace {

using T_Pmas = CTBPmas::TableBase;
using enum TBKind;

constexpr T_Pmas::Column kColumns_Pmas[] = {
    {"IDS_TB_Point", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 50}, "", CTBPmas::ReadNumberKey,
     CTBPmas::WriteNumberKey},
    CTBPmas::ValueColumn<&T_PMAS_D::dMass, 0>("IDS_TB_mX", {Real, 2, 4, 80}),
    CTBPmas::ValueColumn<&T_PMAS_D::dMass, 1>("IDS_TB_mY", {Real, 2, 4, 80}),
    CTBPmas::ValueColumn<&T_PMAS_D::dMass, 2>("IDS_TB_mZ", {Real, 2, 4, 80}),
    CTBPmas::ValueColumn<&T_PMAS_D::dMass, 3>("IDS_TB_rmX", {Real, 2, 4, 120}),
    CTBPmas::ValueColumn<&T_PMAS_D::dMass, 4>("IDS_TB_rmY", {Real, 2, 4, 120}),
    CTBPmas::ValueColumn<&T_PMAS_D::dMass, 5>("IDS_TB_rmZ", {Real, 2, 4, 120}),
};
static_assert(std::size(kColumns_Pmas) == CTBPmas::ID_COUNT);

constexpr STBSortDef kSort_Pmas[] = {{CTBPmas::ID_POINT, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBPmas, s_reg_Pmas, T_Pmas::PrefInfoOf<kColumns_Pmas>, T_Pmas::DefaultTexts(kColumns_Pmas));

// New rows in the append row, where the user types the node.
CTBPmas::CTBPmas()
    : CTBNodeLoadTable(Setup{.pReg = &s_reg_Pmas,
                             .cols = kColumns_Pmas,
                             .sort = kSort_Pmas,
                             .nHeaderHeight = 36,
                             .bAppendRow = TRUE,
                             .nViewKey = VIEW_NODE,
                             .nNewKey = NEWKEY_NONE}) {}

CTBPmas::~CTBPmas() = default;

BOOL CTBPmas::AddRecord(ROWCOL nRow) {
  // A new row owns no record yet, so 0 is passed and a mass already on the node counts as a clash.
  if (NamesNodeWithMass(nRow, 0)) return FALSE;
  return CTBNodeLoadTable::AddRecord(nRow);
}

BOOL CTBPmas::ModifyRecord(ROWCOL nRow) {
  // The key from before the edit lets a row keep its node: changing node 5 to 7 is refused if 7
  // has a mass, while leaving 5 passes.
  if (NamesNodeWithMass(nRow, RowKeyBeforeEdit(nRow))) return FALSE;
  return CTBNodeLoadTable::ModifyRecord(nRow);
}

BOOL CTBPmas::NamesNodeWithMass(ROWCOL nRow, UINT nOwnKey) {
  ROWCOL col;
  if (!Class() || !GetColumnNoFor(ID_POINT, col)) return FALSE;
  CString no = GetValueRowCol(nRow, col);
  // The cell may hold a formula, so it is reduced to its value before the node is looked up.
  ConvertFormulaToValue(no);
  CString msg;
  const UINT nKey = no.IsEmpty() ? 0 : KeyOfNumber(no, msg);
  // An empty or unresolved number gives key 0 and is not refused here; the row goes on to the base
  // class save.
  if (!nKey || nKey == nOwnKey || !Class()->Exist(nKey)) return FALSE;
  msg.Format(CMsgDll::LoadStr("IDS_TB_NODE_HAS_MASS"), no.GetString());
  SetWarningText(msg);
  return TRUE;
}
