#include "tables/model/factors/CTBPLffd.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPLffd, CTBCommonWnd)

namespace {

using T = CTBPLffd::TableBase;

constexpr T::Column kColumns[] = {
    CTBPLffd::KeyColumn(TBC_DISABLED),
    CTBPLffd::MemberColumn(TBC_DISABLED),
    CTBPLffd::PFactorColumn("IDS_TB_LFFD_Factor"),
    CTBPLffd::PForceColumn("IDS_TB_LFFD_Force"),
};
static_assert(std::size(kColumns) == CTBPLffd::ID_COUNT);

constexpr STBPhysPartRule kRule = {TBForceFactor::AcceptsColumnOrWall, "IDS_TB_LFFD_Wrong_MemberType",
                                   "IDB_TB_PREVIEW_Lffd"};

}  // namespace

TB_TABLE_REGISTRATION(CTBPLffd, s_reg, PForceFactorPrefItems, CTBPLffd::TwinDefaultTexts(kColumns));

CTBPLffd::CTBPLffd() : CTBPForceTable(PartSetup(&s_reg, kColumns), kRule, "IDS_TB_LFFD_") {}
