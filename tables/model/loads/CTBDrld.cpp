#include "tables/model/loads/CTBDrld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBDrld, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilDoorFrameColumns<CTBDrld>;
}  // namespace

TB_TABLE_REGISTRATION(CTBDrld, s_reg, TBCivil::DoorFramePrefItems, CTBDrld::DefaultTexts(kColumns));

CTBDrld::CTBDrld() : CTBCivilDefenceTable(CivilSetup(&s_reg, kColumns), "IDS_DB_WEAPON_DOOR") {}
