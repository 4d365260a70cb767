/*
 * Builds the exterior-wall blast worksheet from the shared single-value columns; the class itself
 * adds only its registration and setup.
 */
#include "tables/model/loads/CTBNwex.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBNwex, CTBCommonWnd)

namespace {
constexpr const auto& kColumns_Nwex = kCivilSingleValueColumns<CTBNwex>;
}  // namespace

TB_TABLE_REGISTRATION(CTBNwex, s_reg_Nwex, TBCivil::DefaultPrefItems, CTBNwex::DefaultTexts(kColumns_Nwex));

CTBNwex::CTBNwex()
    : CTBCivilDefenceTable(CivilSetup(&s_reg_Nwex, kColumns_Nwex), "IDS_DB_Nuclear_weapon_outside_load") {}
