/*
 * Joins the shared door-frame columns to the civil-defence base, registering them with the
 * door-frame preference items rather than the default ones.
 */
#include "tables/model/loads/CTBDrld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBDrld, CTBCommonWnd)

namespace {
constexpr const auto& kColumns_Drld = kCivilDoorFrameColumns<CTBDrld>;
}  // namespace

TB_TABLE_REGISTRATION(CTBDrld, s_reg_Drld, TBCivil::DoorFramePrefItems, CTBDrld::DefaultTexts(kColumns_Drld));

CTBDrld::CTBDrld() : CTBCivilDefenceTable(CivilSetup(&s_reg_Drld, kColumns_Drld), "IDS_DB_WEAPON_DOOR") {}
