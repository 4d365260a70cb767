/*
 * Registers the window-frame load table and builds it from the column set and preference items of
 * the shared civil-defence code.
 */
#include "tables/model/loads/CTBWnld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBWnld, CTBCommonWnd)

namespace {
constexpr const auto& kColumns_Wnld = kCivilWindowFrameColumns<CTBWnld>;
}  // namespace

TB_TABLE_REGISTRATION(CTBWnld, s_reg_Wnld, TBCivil::WindowFramePrefItems, CTBWnld::DefaultTexts(kColumns_Wnld));

CTBWnld::CTBWnld() : CTBCivilDefenceTable(CivilSetup(&s_reg_Wnld, kColumns_Wnld), "IDS_DB_WEAPON_WINDOW") {}
