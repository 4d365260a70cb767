/*
 * Registers the wall water-pressure table; its columns, preferences and behaviour come from the
 * civil-pressure template, instantiated for this record type.
 */
#include "tables/model/loads/CTBWprs.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBWprs, CTBCommonWnd)

namespace {
constexpr const auto& kColumns_Wprs = kCivilPressureColumns<CTBWprs>;
}  // namespace

TB_TABLE_REGISTRATION(CTBWprs, s_reg_Wprs, TBCivil::SprsPrefItems, CTBWprs::DefaultTexts(kColumns_Wprs));

CTBWprs::CTBWprs() : CTBCivilPressureTable(PressureSetup(&s_reg_Wprs, kColumns_Wprs), "IDS_DB_Water_Pressure") {}
