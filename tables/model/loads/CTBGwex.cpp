#include "tables/model/loads/CTBGwex.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBGwex, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilSingleValueColumns<CTBGwex>;
}  // namespace

TB_TABLE_REGISTRATION(CTBGwex, s_reg, TBCivil::DefaultPrefItems, CTBGwex::DefaultTexts(kColumns));

CTBGwex::CTBGwex() : CTBCivilDefenceTable(CivilSetup(&s_reg, kColumns), "IDS_DB_Weapon_outside_load") {}
