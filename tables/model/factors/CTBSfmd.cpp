/*
 * Declares a three-column table with two factors per member, built from the same beam helpers as
 * CTBSflt.
 */
#include "tables/model/factors/CTBSfmd.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBBeamFactorTable.h"

IMPLEMENT_DYNCREATE(CTBSfmd, CTBCommonWnd)

namespace {

using T_Sfmd = CTBSfmd::TableBase;

// The order must follow the ids in the class: swapping the two factor lines would put side values
// under ID_MIDDLE and still compile.
constexpr T_Sfmd::Column kColumns_Sfmd[] = {
    TBBeamFactors::MemberColumn<CTBSfmd>(),
    TBBeamFactors::FactorColumn<CTBSfmd, &T_SFMD_D::dMiddle>("IDS_TB_SFMD_Factor_middle"),
    TBBeamFactors::FactorColumn<CTBSfmd, &T_SFMD_D::dSide>("IDS_TB_SFMD_Factor_side"),
};
static_assert(std::size(kColumns_Sfmd) == CTBSfmd::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBSfmd, s_reg_Sfmd, T_Sfmd::PrefInfoOf<kColumns_Sfmd>, T_Sfmd::DefaultTexts(kColumns_Sfmd));

CTBSfmd::CTBSfmd()
    : CTBPerMemberTable(MemberSetup(&s_reg_Sfmd, kColumns_Sfmd, TBBeamFactors::kSort),
                        TBBeamFactors::Rule("IDS_TB_SFMD_Wrong_MemberType")) {}
