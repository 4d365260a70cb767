/*
 * Declares a member and factor table on the shared beam helpers, which supply its sort order and
 * its member rule.
 */
#include "tables/model/factors/CTBSfwb.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBBeamFactorTable.h"

IMPLEMENT_DYNCREATE(CTBSfwb, CTBCommonWnd)

namespace {

using T_Sfwb = CTBSfwb::TableBase;

constexpr T_Sfwb::Column kColumns_Sfwb[] = {
    TBBeamFactors::MemberColumn<CTBSfwb>(),
    TBBeamFactors::FactorColumn<CTBSfwb, &T_SFWB_D::dFactor>("IDS_TB_SFWB_Factor", 270),
};
// Compares counts only, so the order of the columns has to be kept by hand.
static_assert(std::size(kColumns_Sfwb) == CTBSfwb::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBSfwb, s_reg_Sfwb, T_Sfwb::PrefInfoOf<kColumns_Sfwb>, T_Sfwb::DefaultTexts(kColumns_Sfwb));

CTBSfwb::CTBSfwb()
    : CTBPerMemberTable(MemberSetup(&s_reg_Sfwb, kColumns_Sfwb, TBBeamFactors::kSort),
                        TBBeamFactors::Rule("IDS_TB_SFWB_Wrong_MemberType")) {}
