/*
 * Binds the shared civil pressure table to the earth-pressure records by supplying its
 * registration, the common column set and a text key.
 */
#include "tables/model/loads/CTBSprs.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSprs, CTBCommonWnd)

namespace {
constexpr const auto& kColumns_Sprs = kCivilPressureColumns<CTBSprs>;
}  // namespace

TB_TABLE_REGISTRATION(CTBSprs, s_reg_Sprs, TBCivil::SprsPrefItems, CTBSprs::DefaultTexts(kColumns_Sprs));

CTBSprs::CTBSprs() : CTBCivilPressureTable(PressureSetup(&s_reg_Sprs, kColumns_Sprs), "IDS_DB_Earth_Pressure") {}
