/*
 * Joins the shared single-value columns to the civil-defence base; registration and constructor
 * use one column array, so their columns agree.
 */
#include "tables/model/loads/CTBGwex.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBGwex, CTBCommonWnd)

namespace {
constexpr const auto& kColumns_Gwex = kCivilSingleValueColumns<CTBGwex>;
}  // namespace

TB_TABLE_REGISTRATION(CTBGwex, s_reg_Gwex, TBCivil::DefaultPrefItems, CTBGwex::DefaultTexts(kColumns_Gwex));

CTBGwex::CTBGwex() : CTBCivilDefenceTable(CivilSetup(&s_reg_Gwex, kColumns_Gwex), "IDS_DB_Weapon_outside_load") {}
