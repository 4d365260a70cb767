/*
 * Sets up a line-load table restricted to line elements: the constructor hands the shared base
 * class a registration, a column set and traits, and adds no behaviour of its own.
 */
#include "tables/model/loads/CTBLnld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBLnld, CTBCommonWnd)

namespace {

// Every direction but local x.
CString LineDirections_Lnld() {
  CString s;
  // Relies on the direction values running without gaps up to global Z. Each text, the last
  // included, ends in a newline.
  for (int d = LD_LOCAL_Y; d <= LD_GLOBAL_Z; ++d) s += TBChoices::TextOf(TBLineLoad::kDirections, d) + "\n";
  return s;
}
BOOL Accepts_Lnld(int t) { return t == MT_LINE; }

constexpr auto kColumns_Lnld = LineLoadColumns<CTBLnld>({.bHideDirection = TRUE, .pfnDirections = LineDirections_Lnld});

constexpr STBLineLoadTraits kTraits_Lnld{LK_LINE, Accepts_Lnld, "IDS_TB_LOAD_NOT_LINE_TYPE", {.nColID = LL_LOADCASE, .nMask = 3, .bNoneIsCase0 = TRUE}, &TBLineLoad::kDirections, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLnld, s_reg_Lnld, CTBLnld::TableBase::PrefInfoOf<kColumns_Lnld>,
                      CTBLnld::TableBase::DefaultTexts(kColumns_Lnld));

CTBLnld::CTBLnld() : CTBLineLoadTable(&s_reg_Lnld, kColumns_Lnld, kTraits_Lnld) {}
