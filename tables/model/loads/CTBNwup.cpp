/*
 * Builds the top-slab blast worksheet from the shared single-value columns, instantiated for this
 * class, and leaves row handling to the base class.
 */
#include "tables/model/loads/CTBNwup.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBNwup, CTBCommonWnd)

namespace {
constexpr const auto& kColumns_Nwup = kCivilSingleValueColumns<CTBNwup>;
}  // namespace

TB_TABLE_REGISTRATION(CTBNwup, s_reg_Nwup, TBCivil::DefaultPrefItems, CTBNwup::DefaultTexts(kColumns_Nwup));

CTBNwup::CTBNwup() : CTBCivilDefenceTable(CivilSetup(&s_reg_Nwup, kColumns_Nwup), "IDS_DB_Nuclear_weapon_top_load") {}
