#include "tables/model/loads/CTBNwld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBNwld, CTBCommonWnd)

namespace {
constexpr const auto& kColumns = kCivilWindowFrameColumns<CTBNwld>;
}  // namespace

TB_TABLE_REGISTRATION(CTBNwld, s_reg, TBCivil::WindowFramePrefItems, CTBNwld::DefaultTexts(kColumns));

CTBNwld::CTBNwld() : CTBCivilDefenceTable(CivilSetup(&s_reg, kColumns), "IDS_DB_WEAPON_WINDOW") {}
