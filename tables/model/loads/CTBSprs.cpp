#include "tables/model/loads/CTBSprs.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSprs, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilPressureColumns<CTBSprs>;
}  // namespace

TB_TABLE_REGISTRATION(CTBSprs, s_reg, TBCivil::SprsPrefItems, CTBSprs::DefaultTexts(kColumns));

CTBSprs::CTBSprs() : CTBCivilPressureTable(PressureSetup(&s_reg, kColumns), "IDS_DB_Earth_Pressure") {}
