#include "tables/model/factors/CTBLffd.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBLffd, CTBCommonWnd)

namespace {

using T = CTBLffd::TableBase;

constexpr T::Column kColumns[] = {
    CTBLffd::KeyColumn(TBC_DISABLED),
    CTBLffd::MemberColumn(TBC_DISABLED),
    CTBLffd::PartColumn(),
    CTBLffd::FactorColumn("IDS_TB_LFFD_Factor"),
    CTBLffd::ForceColumn("IDS_TB_LFFD_Force"),
};
static_assert(std::size(kColumns) == CTBLffd::ID_COUNT);

constexpr STBPartRule kRule = {TBForceFactor::AcceptsColumnOrWall, "IDS_TB_LFFD_Wrong_MemberType", TRUE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLffd, s_reg, ForceFactorPrefItems, CTBLffd::PartDefaultTexts(kColumns));

CTBLffd::CTBLffd() : CTBForceTable(PartSetup(&s_reg, kColumns), kRule, "IDS_TB_LFFD_") {}
