#include "tables/model/factors/CTBSflt.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBBeamFactorTable.h"

IMPLEMENT_DYNCREATE(CTBSflt, CTBCommonWnd)

namespace {

using T = CTBSflt::TableBase;

constexpr T::Column kColumns[] = {
    TBBeamFactors::MemberColumn<CTBSflt>(),
    TBBeamFactors::FactorColumn<CTBSflt, &T_SFLT_D::dFactor>("IDS_TB_SFLT_Factor"),
};
static_assert(std::size(kColumns) == CTBSflt::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBSflt, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBSflt::CTBSflt()
    : CTBPerMemberTable(MemberSetup(&s_reg, kColumns, TBBeamFactors::kSort),
                        TBBeamFactors::Rule("IDS_TB_SFLT_Wrong_MemberType")) {}
