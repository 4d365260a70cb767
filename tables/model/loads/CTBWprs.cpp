#include "tables/model/loads/CTBWprs.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBWprs, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilPressureColumns<CTBWprs>;
}  // namespace

TB_TABLE_REGISTRATION(CTBWprs, s_reg, TBCivil::SprsPrefItems, CTBWprs::DefaultTexts(kColumns));

CTBWprs::CTBWprs() : CTBCivilPressureTable(PressureSetup(&s_reg, kColumns), "IDS_DB_Water_Pressure") {}
