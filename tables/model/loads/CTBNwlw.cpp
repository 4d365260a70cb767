#include "tables/model/loads/CTBNwlw.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBNwlw, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilSingleValueColumns<CTBNwlw>;
}  // namespace

TB_TABLE_REGISTRATION(CTBNwlw, s_reg, TBCivil::DefaultPrefItems, CTBNwlw::DefaultTexts(kColumns));

CTBNwlw::CTBNwlw() : CTBCivilDefenceTable(CivilSetup(&s_reg, kColumns), "IDS_DB_Nuclear_weapon_bottom_load") {}
