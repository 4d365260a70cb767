#include "tables/model/factors/CTBSfwb.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBBeamFactorTable.h"

IMPLEMENT_DYNCREATE(CTBSfwb, CTBCommonWnd)

namespace {

using T = CTBSfwb::TableBase;

constexpr T::Column kColumns[] = {
    TBBeamFactors::MemberColumn<CTBSfwb>(),
    TBBeamFactors::FactorColumn<CTBSfwb, &T_SFWB_D::dFactor>("IDS_TB_SFWB_Factor", 270),
};
static_assert(std::size(kColumns) == CTBSfwb::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBSfwb, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBSfwb::CTBSfwb()
    : CTBPerMemberTable(MemberSetup(&s_reg, kColumns, TBBeamFactors::kSort),
                        TBBeamFactors::Rule("IDS_TB_SFWB_Wrong_MemberType")) {}
