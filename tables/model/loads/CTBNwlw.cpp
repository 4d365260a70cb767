/*
 * Builds the bottom-slab blast worksheet from the shared single-value columns and the default
 * preference items.
 */
#include "tables/model/loads/CTBNwlw.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBNwlw, CTBCommonWnd)

namespace {
// A reference, so the registration and the constructor use the same column array.
constexpr const auto& kColumns_Nwlw = kCivilSingleValueColumns<CTBNwlw>;
}  // namespace

TB_TABLE_REGISTRATION(CTBNwlw, s_reg_Nwlw, TBCivil::DefaultPrefItems, CTBNwlw::DefaultTexts(kColumns_Nwlw));

CTBNwlw::CTBNwlw()
    : CTBCivilDefenceTable(CivilSetup(&s_reg_Nwlw, kColumns_Nwlw), "IDS_DB_Nuclear_weapon_bottom_load") {}
