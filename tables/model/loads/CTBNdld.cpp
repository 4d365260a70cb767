/*
 * Builds the door-frame blast worksheet from the shared door-frame columns, leaving reading,
 * writing and saving of rows to the civil-defence base class.
 */
#include "tables/model/loads/CTBNdld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBNdld, CTBCommonWnd)

namespace {
constexpr const auto& kColumns_Ndld = kCivilDoorFrameColumns<CTBNdld>;
}  // namespace

TB_TABLE_REGISTRATION(CTBNdld, s_reg_Ndld, TBCivil::DoorFramePrefItems, CTBNdld::DefaultTexts(kColumns_Ndld));

CTBNdld::CTBNdld() : CTBCivilDefenceTable(CivilSetup(&s_reg_Ndld, kColumns_Ndld), "IDS_DB_WEAPON_DOOR") {}
