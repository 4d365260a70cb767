#include "tables/model/factors/CTBSfmd.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBBeamFactorTable.h"

IMPLEMENT_DYNCREATE(CTBSfmd, CTBCommonWnd)

namespace {

using T = CTBSfmd::TableBase;

constexpr T::Column kColumns[] = {
    TBBeamFactors::MemberColumn<CTBSfmd>(),
    TBBeamFactors::FactorColumn<CTBSfmd, &T_SFMD_D::dMiddle>("IDS_TB_SFMD_Factor_middle"),
    TBBeamFactors::FactorColumn<CTBSfmd, &T_SFMD_D::dSide>("IDS_TB_SFMD_Factor_side"),
};
static_assert(std::size(kColumns) == CTBSfmd::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBSfmd, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBSfmd::CTBSfmd()
    : CTBPerMemberTable(MemberSetup(&s_reg, kColumns, TBBeamFactors::kSort),
                        TBBeamFactors::Rule("IDS_TB_SFMD_Wrong_MemberType")) {}
