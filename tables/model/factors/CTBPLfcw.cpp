/*
 * Sets up the first column and wall factors by physical member: the column array, the member rule
 * and the registration object meet in the constructor, which gives them to the base class.
 */
#include "tables/model/factors/CTBPLfcw.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPLfcw, CTBCommonWnd)

namespace {

using T_PLfcw = CTBPLfcw::TableBase;

// Key and Member are disabled here, which leaves the factor and the forces as the columns to edit.
constexpr T_PLfcw::Column kColumns_PLfcw[] = {
    CTBPLfcw::KeyColumn(TBC_DISABLED),
    CTBPLfcw::MemberColumn(TBC_DISABLED),
    CTBPLfcw::PFactorColumn("IDS_TB_LFCW_Factor"),
    CTBPLfcw::PForceColumn("IDS_TB_LFCW_Force"),
};
static_assert(std::size(kColumns_PLfcw) == CTBPLfcw::ID_COUNT);

constexpr STBPhysPartRule kRule_PLfcw = {TBForceFactor::AcceptsColumnOrWall, "IDS_TB_LFCW_Wrong_MemberType",
                                         "IDB_TB_PREVIEW_Lfcw"};

}  // namespace

TB_TABLE_REGISTRATION(CTBPLfcw, s_reg_PLfcw, PForceFactorPrefItems, CTBPLfcw::TwinDefaultTexts(kColumns_PLfcw));

CTBPLfcw::CTBPLfcw() : CTBPForceTable(PartSetup(&s_reg_PLfcw, kColumns_PLfcw), kRule_PLfcw, "IDS_TB_LFCW_") {}
