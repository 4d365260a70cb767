#include "tables/model/factors/CTBLfcw.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBLfcw, CTBCommonWnd)

namespace {

using T = CTBLfcw::TableBase;

constexpr T::Column kColumns[] = {
    CTBLfcw::KeyColumn(TBC_DISABLED),
    CTBLfcw::MemberColumn(TBC_DISABLED),
    CTBLfcw::PartColumn(),
    CTBLfcw::FactorColumn("IDS_TB_LFCW_Factor"),
    CTBLfcw::ForceColumn("IDS_TB_LFCW_Force"),
};
static_assert(std::size(kColumns) == CTBLfcw::ID_COUNT);

constexpr STBPartRule kRule = {TBForceFactor::AcceptsColumnOrWall, "IDS_TB_LFCW_Wrong_MemberType", TRUE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLfcw, s_reg, ForceFactorPrefItems, CTBLfcw::PartDefaultTexts(kColumns));

CTBLfcw::CTBLfcw() : CTBForceTable(PartSetup(&s_reg, kColumns), kRule, "IDS_TB_LFCW_") {}
