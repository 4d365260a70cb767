#include "tables/model/loads/CTBNwup.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBNwup, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilSingleValueColumns<CTBNwup>;
}  // namespace

TB_TABLE_REGISTRATION(CTBNwup, s_reg, TBCivil::DefaultPrefItems, CTBNwup::DefaultTexts(kColumns));

CTBNwup::CTBNwup() : CTBCivilDefenceTable(CivilSetup(&s_reg, kColumns), "IDS_DB_Nuclear_weapon_top_load") {}
