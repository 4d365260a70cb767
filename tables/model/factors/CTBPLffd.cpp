/*
 * Sets up the second column and wall factors by physical member, with the same shape as CTBPLfcw
 * but its own record class, texts and preview.
 */
#include "tables/model/factors/CTBPLffd.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPLffd, CTBCommonWnd)

namespace {

using T_PLffd = CTBPLffd::TableBase;

constexpr T_PLffd::Column kColumns_PLffd[] = {
    CTBPLffd::KeyColumn(TBC_DISABLED),
    CTBPLffd::MemberColumn(TBC_DISABLED),
    CTBPLffd::PFactorColumn("IDS_TB_LFFD_Factor"),
    CTBPLffd::PForceColumn("IDS_TB_LFFD_Force"),
};
// Stops the build when a column is added without an id, though not when two columns are swapped.
static_assert(std::size(kColumns_PLffd) == CTBPLffd::ID_COUNT);

constexpr STBPhysPartRule kRule_PLffd = {TBForceFactor::AcceptsColumnOrWall, "IDS_TB_LFFD_Wrong_MemberType",
                                         "IDB_TB_PREVIEW_Lffd"};

}  // namespace

TB_TABLE_REGISTRATION(CTBPLffd, s_reg_PLffd, PForceFactorPrefItems, CTBPLffd::TwinDefaultTexts(kColumns_PLffd));

CTBPLffd::CTBPLffd() : CTBPForceTable(PartSetup(&s_reg_PLffd, kColumns_PLffd), kRule_PLffd, "IDS_TB_LFFD_") {}
