#include "tables/model/loads/CTBCmld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBCmld, CTBCommonWnd)

namespace {

// Local y, local z, global X, global Y.
CString ColumnDirections() {
  CString s;
  for (int d = LD_LOCAL_Y; d <= LD_GLOBAL_Y; ++d) s += TBChoices::TextOf(TBLineLoad::kDirections, d) + "\n";
  return s;
}
BOOL Accepts(int t) { return t == MT_COLUMN || t == MT_TRUSS; }

constexpr auto kColumns = LineLoadColumns<CTBCmld>({.nDecimals = 3, .pfnDirections = ColumnDirections});

constexpr STBLineLoadTraits kTraits{LK_NONE, Accepts, "IDS_TB_LOAD_NOT_COLM_TYPE", {.nColID = LL_LOADCASE, .nMask = 7, .bNoneIsCase0 = TRUE}, &TBLineLoad::kDirections, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBCmld, s_reg, CTBCmld::TableBase::PrefInfoOf<kColumns>, CTBCmld::TableBase::DefaultTexts(kColumns));

CTBCmld::CTBCmld() : CTBLineLoadTable(&s_reg, kColumns, kTraits) {}
