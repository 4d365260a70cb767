#include "tables/model/loads/CTBNdld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBNdld, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilDoorFrameColumns<CTBNdld>;
}  // namespace

TB_TABLE_REGISTRATION(CTBNdld, s_reg, TBCivil::DoorFramePrefItems, CTBNdld::DefaultTexts(kColumns));

CTBNdld::CTBNdld() : CTBCivilDefenceTable(CivilSetup(&s_reg, kColumns), "IDS_DB_WEAPON_DOOR") {}
