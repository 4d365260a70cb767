#include "tables/model/loads/CTBLnld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBLnld, CTBCommonWnd)

namespace {

// Every direction but local x.
CString LineDirections() {
  CString s;
  for (int d = LD_LOCAL_Y; d <= LD_GLOBAL_Z; ++d) s += TBChoices::TextOf(TBLineLoad::kDirections, d) + "\n";
  return s;
}
BOOL Accepts(int t) { return t == MT_LINE; }

constexpr auto kColumns = LineLoadColumns<CTBLnld>({.bHideDirection = TRUE, .pfnDirections = LineDirections});

constexpr STBLineLoadTraits kTraits{LK_LINE, Accepts, "IDS_TB_LOAD_NOT_LINE_TYPE", {.nColID = LL_LOADCASE, .nMask = 3, .bNoneIsCase0 = TRUE}, &TBLineLoad::kDirections, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLnld, s_reg, CTBLnld::TableBase::PrefInfoOf<kColumns>, CTBLnld::TableBase::DefaultTexts(kColumns));

CTBLnld::CTBLnld() : CTBLineLoadTable(&s_reg, kColumns, kTraits) {}
