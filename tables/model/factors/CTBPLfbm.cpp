#include "tables/model/factors/CTBPLfbm.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBBeamFactorTable.h"

IMPLEMENT_DYNCREATE(CTBPLfbm, CTBCommonWnd)

namespace {

using T = CTBPLfbm::TableBase;

constexpr T::Column kColumns[] = {
    CTBPLfbm::KeyColumn(0),
    CTBPLfbm::MemberColumn(0),
    CTBPLfbm::PFactorColumn("IDS_TB_LFBM_Factor", {TBKind::Text, 2, 3, 385}),
};
static_assert(std::size(kColumns) == CTBPLfbm::ID_COUNT);

constexpr STBPhysPartRule kRule = {TBBeamFactors::Accepts, "IDS_TB_LFBM_Wrong_MemberType", "IDB_TB_PREVIEW_Lfbm"};

}  // namespace

TB_TABLE_REGISTRATION(CTBPLfbm, s_reg, PFactorPrefItems, CTBPLfbm::TwinDefaultTexts(kColumns));

CTBPLfbm::CTBPLfbm() : CTBPhysPartTable(PartSetup(&s_reg, kColumns), kRule) {}
