#include "tables/model/factors/CTBPLfcw.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPLfcw, CTBCommonWnd)

namespace {

using T = CTBPLfcw::TableBase;

constexpr T::Column kColumns[] = {
    CTBPLfcw::KeyColumn(TBC_DISABLED),
    CTBPLfcw::MemberColumn(TBC_DISABLED),
    CTBPLfcw::PFactorColumn("IDS_TB_LFCW_Factor"),
    CTBPLfcw::PForceColumn("IDS_TB_LFCW_Force"),
};
static_assert(std::size(kColumns) == CTBPLfcw::ID_COUNT);

constexpr STBPhysPartRule kRule = {TBForceFactor::AcceptsColumnOrWall, "IDS_TB_LFCW_Wrong_MemberType",
                                   "IDB_TB_PREVIEW_Lfcw"};

}  // namespace

TB_TABLE_REGISTRATION(CTBPLfcw, s_reg, PForceFactorPrefItems, CTBPLfcw::TwinDefaultTexts(kColumns));

CTBPLfcw::CTBPLfcw() : CTBPForceTable(PartSetup(&s_reg, kColumns), kRule, "IDS_TB_LFCW_") {}
