/*
 * Builds the window-frame blast worksheet from the shared window-frame columns, with preference
 * items made for that layout instead of the default ones.
 */
#include "tables/model/loads/CTBNwld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBNwld, CTBCommonWnd)

namespace {
constexpr const auto& kColumns_Nwld = kCivilWindowFrameColumns<CTBNwld>;
}  // namespace

TB_TABLE_REGISTRATION(CTBNwld, s_reg_Nwld, TBCivil::WindowFramePrefItems, CTBNwld::DefaultTexts(kColumns_Nwld));

CTBNwld::CTBNwld() : CTBCivilDefenceTable(CivilSetup(&s_reg_Nwld, kColumns_Nwld), "IDS_DB_WEAPON_WINDOW") {}
