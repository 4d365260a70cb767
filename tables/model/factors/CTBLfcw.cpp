/*
 * Describes the column and wall factor table, whose constructor passes columns, member rule and
 * text prefix to CTBForceTable.
 */
#include "tables/model/factors/CTBLfcw.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBLfcw, CTBCommonWnd)

namespace {

using T_Lfcw = CTBLfcw::TableBase;

constexpr T_Lfcw::Column kColumns_Lfcw[] = {
    CTBLfcw::KeyColumn(TBC_DISABLED),
    CTBLfcw::MemberColumn(TBC_DISABLED),
    CTBLfcw::PartColumn(),
    CTBLfcw::FactorColumn("IDS_TB_LFCW_Factor"),
    CTBLfcw::ForceColumn("IDS_TB_LFCW_Force"),
};
// The class declares no IDs of its own; ID_COUNT is inherited, so these five columns must follow
// the base's layout.
static_assert(std::size(kColumns_Lfcw) == CTBLfcw::ID_COUNT);

constexpr STBPartRule kRule_Lfcw = {TBForceFactor::AcceptsColumnOrWall, "IDS_TB_LFCW_Wrong_MemberType", TRUE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLfcw, s_reg_Lfcw, ForceFactorPrefItems, CTBLfcw::PartDefaultTexts(kColumns_Lfcw));

CTBLfcw::CTBLfcw() : CTBForceTable(PartSetup(&s_reg_Lfcw, kColumns_Lfcw), kRule_Lfcw, "IDS_TB_LFCW_") {}
