#include "tables/model/loads/CTBWnld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBWnld, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilWindowFrameColumns<CTBWnld>;
}  // namespace

TB_TABLE_REGISTRATION(CTBWnld, s_reg, TBCivil::WindowFramePrefItems, CTBWnld::DefaultTexts(kColumns));

CTBWnld::CTBWnld() : CTBCivilDefenceTable(CivilSetup(&s_reg, kColumns), "IDS_DB_WEAPON_WINDOW") {}
