#include "tables/model/factors/CTBLfbm.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBBeamFactorTable.h"

IMPLEMENT_DYNCREATE(CTBLfbm, CTBCommonWnd)

namespace {

using T = CTBLfbm::TableBase;

constexpr T::Column kColumns[] = {
    CTBLfbm::KeyColumn(0),
    CTBLfbm::MemberColumn(0),
    CTBLfbm::PartColumn(),
    TBBeamFactors::FactorColumn<CTBLfbm, &T_LFBM_D::dFactor>("IDS_TB_LFBM_Factor", 385),
};
static_assert(std::size(kColumns) == CTBLfbm::ID_COUNT);

constexpr STBPartRule kRule = {TBBeamFactors::Accepts, "IDS_TB_LFBM_Wrong_MemberType", FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLfbm, s_reg, T::PrefInfoOf<kColumns>, CTBLfbm::PartDefaultTexts(kColumns));

CTBLfbm::CTBLfbm() : CTBPartTable(PartSetup(&s_reg, kColumns), kRule) {}
