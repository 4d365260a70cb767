/*
 * Declares a two-column table that ties a member to one factor and leaves reading, writing and
 * checking to the per-member base class and the shared beam helpers.
 */
#include "tables/model/factors/CTBSflt.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBBeamFactorTable.h"

IMPLEMENT_DYNCREATE(CTBSflt, CTBCommonWnd)

namespace {

using T_Sflt = CTBSflt::TableBase;

// The member pointer selects the record field the column works on.
constexpr T_Sflt::Column kColumns_Sflt[] = {
    TBBeamFactors::MemberColumn<CTBSflt>(),
    TBBeamFactors::FactorColumn<CTBSflt, &T_SFLT_D::dFactor>("IDS_TB_SFLT_Factor"),
};
static_assert(std::size(kColumns_Sflt) == CTBSflt::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBSflt, s_reg_Sflt, T_Sflt::PrefInfoOf<kColumns_Sflt>, T_Sflt::DefaultTexts(kColumns_Sflt));

CTBSflt::CTBSflt()
    : CTBPerMemberTable(MemberSetup(&s_reg_Sflt, kColumns_Sflt, TBBeamFactors::kSort),
                        TBBeamFactors::Rule("IDS_TB_SFLT_Wrong_MemberType")) {}
