/*
 * Builds a one-row-per-part factor table from constants: five columns, a rule on which members
 * fit, and a registration object, all handed to the base class by the constructor.
 */
#include "tables/model/factors/CTBLffd.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBLffd, CTBCommonWnd)

namespace {

using T_Lffd = CTBLffd::TableBase;

constexpr T_Lffd::Column kColumns_Lffd[] = {
    CTBLffd::KeyColumn(TBC_DISABLED),
    CTBLffd::MemberColumn(TBC_DISABLED),
    CTBLffd::PartColumn(),
    CTBLffd::FactorColumn("IDS_TB_LFFD_Factor"),
    CTBLffd::ForceColumn("IDS_TB_LFFD_Force"),
};
static_assert(std::size(kColumns_Lffd) == CTBLffd::ID_COUNT);

// With the first TRUE a member in two parts reads "105 - 1/2" in the Member cell.
constexpr STBPartRule kRule_Lffd = {TBForceFactor::AcceptsColumnOrWall, "IDS_TB_LFFD_Wrong_MemberType", TRUE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLffd, s_reg_Lffd, ForceFactorPrefItems, CTBLffd::PartDefaultTexts(kColumns_Lffd));

CTBLffd::CTBLffd() : CTBForceTable(PartSetup(&s_reg_Lffd, kColumns_Lffd), kRule_Lffd, "IDS_TB_LFFD_") {}
