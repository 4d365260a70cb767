/*
 * Defines the wall-load table as a set of constants for the shared line-load template. The traits
 * limit it to members that Accepts_Wallld takes, and the constructor passes them on with the
 * columns.
 */
#include "tables/model/loads/CTBWallld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBWallld, CTBCommonWnd)

namespace {

// LD_LOCAL_Z has its own text here; TBLineLoad::ProjectionRule maps that text back to the code.
constexpr STBChoice kWallDirItems_Wallld[] = {{LD_LOCAL_Z, "IDS_TB_DIR_NORMAL"}, {LD_GLOBAL_Z, "IDS_TB_LNLD_Global_Z"}};
constexpr STBChoiceList kWallDirections_Wallld{kWallDirItems_Wallld, TBCase::Exact, -1, TRUE};
CString WallDirections_Wallld() { return TBChoices::Items(kWallDirections_Wallld); }
BOOL Accepts_Wallld(int t) { return t == MT_WALL; }

constexpr auto kColumns_Wallld = LineLoadColumns<CTBWallld>({.pfnDirections = WallDirections_Wallld});

constexpr STBLineLoadTraits kTraits_Wallld{LK_WALL, Accepts_Wallld, "IDS_TB_LOAD_NOT_WALL_TYPE", {.nColID = LL_LOADCASE, .nMask = 3, .bNoneIsCase0 = TRUE}, &kWallDirections_Wallld, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBWallld, s_reg_Wallld, CTBWallld::TableBase::PrefInfoOf<kColumns_Wallld>,
                      CTBWallld::TableBase::DefaultTexts(kColumns_Wallld));

CTBWallld::CTBWallld() : CTBLineLoadTable(&s_reg_Wallld, kColumns_Wallld, kTraits_Wallld) {}
