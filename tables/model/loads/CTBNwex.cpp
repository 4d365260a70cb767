#include "tables/model/loads/CTBNwex.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBNwex, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilSingleValueColumns<CTBNwex>;
}  // namespace

TB_TABLE_REGISTRATION(CTBNwex, s_reg, TBCivil::DefaultPrefItems, CTBNwex::DefaultTexts(kColumns));

CTBNwex::CTBNwex() : CTBCivilDefenceTable(CivilSetup(&s_reg, kColumns), "IDS_DB_Nuclear_weapon_outside_load") {}
