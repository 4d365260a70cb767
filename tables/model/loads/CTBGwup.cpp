/*
 * Builds a civil-defence table from the shared single-value columns and default preference items,
 * adding only its registration and case-name key.
 */
#include "tables/model/loads/CTBGwup.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBGwup, CTBCommonWnd)

namespace {
constexpr const auto& kColumns_Gwup = kCivilSingleValueColumns<CTBGwup>;
}  // namespace

TB_TABLE_REGISTRATION(CTBGwup, s_reg_Gwup, TBCivil::DefaultPrefItems, CTBGwup::DefaultTexts(kColumns_Gwup));

CTBGwup::CTBGwup() : CTBCivilDefenceTable(CivilSetup(&s_reg_Gwup, kColumns_Gwup), "IDS_DB_Weapon_top_load") {}
