#include "tables/model/loads/CTBWallld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBWallld, CTBCommonWnd)

namespace {

constexpr STBChoice kWallDirItems[] = {{LD_LOCAL_Z, "IDS_TB_DIR_NORMAL"}, {LD_GLOBAL_Z, "IDS_TB_LNLD_Global_Z"}};
constexpr STBChoiceList kWallDirections{kWallDirItems, TBCase::Exact, -1, TRUE};
CString WallDirections() { return TBChoices::Items(kWallDirections); }
BOOL Accepts(int t) { return t == MT_WALL; }

constexpr auto kColumns = LineLoadColumns<CTBWallld>({.pfnDirections = WallDirections});

constexpr STBLineLoadTraits kTraits{LK_WALL, Accepts, "IDS_TB_LOAD_NOT_WALL_TYPE", {.nColID = LL_LOADCASE, .nMask = 3, .bNoneIsCase0 = TRUE}, &kWallDirections, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBWallld, s_reg, CTBWallld::TableBase::PrefInfoOf<kColumns>, CTBWallld::TableBase::DefaultTexts(kColumns));

CTBWallld::CTBWallld() : CTBLineLoadTable(&s_reg, kColumns, kTraits) {}
