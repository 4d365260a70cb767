/*
 * Supplies the column-load table's layout and traits as constants to the shared line-load base,
 * which does the reading, checking and saving.
 */
#include "tables/model/loads/CTBCmld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBCmld, CTBCommonWnd)

namespace {

// Local y, local z, global X, global Y.
CString ColumnDirections_Cmld() {
  CString s;
  for (int d = LD_LOCAL_Y; d <= LD_GLOBAL_Y; ++d) s += TBChoices::TextOf(TBLineLoad::kDirections, d) + "\n";
  return s;
}
BOOL Accepts_Cmld(int t) { return t == MT_COLUMN || t == MT_TRUSS; }

constexpr auto kColumns_Cmld = LineLoadColumns<CTBCmld>({.nDecimals = 3, .pfnDirections = ColumnDirections_Cmld});

// LK_NONE sets no subset key list and makes local z the default direction; mask 7 is 1 + 2 + 4,
// cases D, L and W.
constexpr STBLineLoadTraits kTraits_Cmld{LK_NONE, Accepts_Cmld, "IDS_TB_LOAD_NOT_COLM_TYPE", {.nColID = LL_LOADCASE, .nMask = 7, .bNoneIsCase0 = TRUE}, &TBLineLoad::kDirections, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBCmld, s_reg_Cmld, CTBCmld::TableBase::PrefInfoOf<kColumns_Cmld>,
                      CTBCmld::TableBase::DefaultTexts(kColumns_Cmld));

CTBCmld::CTBCmld() : CTBLineLoadTable(&s_reg_Cmld, kColumns_Cmld, kTraits_Cmld) {}
