#include "tables/model/loads/CTBGwup.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBGwup, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilSingleValueColumns<CTBGwup>;
}  // namespace

TB_TABLE_REGISTRATION(CTBGwup, s_reg, TBCivil::DefaultPrefItems, CTBGwup::DefaultTexts(kColumns));

CTBGwup::CTBGwup() : CTBCivilDefenceTable(CivilSetup(&s_reg, kColumns), "IDS_DB_Weapon_top_load") {}
