/*
 * Describes the beam factor table by its columns, its member rule and its registration, which the
 * constructor passes to CTBPartTable.
 */
#include "tables/model/factors/CTBLfbm.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBBeamFactorTable.h"

IMPLEMENT_DYNCREATE(CTBLfbm, CTBCommonWnd)

namespace {

using T_Lfbm = CTBLfbm::TableBase;

constexpr T_Lfbm::Column kColumns_Lfbm[] = {
    CTBLfbm::KeyColumn(0),
    CTBLfbm::MemberColumn(0),
    CTBLfbm::PartColumn(),
    TBBeamFactors::FactorColumn<CTBLfbm, &T_LFBM_D::dFactor>("IDS_TB_LFBM_Factor", 385),
};
// ID_FACTOR equals ID_FIRST_VALUE, so the key, member and part columns have to stay ahead of the
// factor.
static_assert(std::size(kColumns_Lfbm) == CTBLfbm::ID_COUNT);

constexpr STBPartRule kRule_Lfbm = {TBBeamFactors::Accepts, "IDS_TB_LFBM_Wrong_MemberType", FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLfbm, s_reg_Lfbm, T_Lfbm::PrefInfoOf<kColumns_Lfbm>, CTBLfbm::PartDefaultTexts(kColumns_Lfbm));

CTBLfbm::CTBLfbm() : CTBPartTable(PartSetup(&s_reg_Lfbm, kColumns_Lfbm), kRule_Lfbm) {}
