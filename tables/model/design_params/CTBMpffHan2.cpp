#include "tables/model/design_params/CTBMpffHan2.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMpffHan2, CTBCommonWnd)

namespace {

namespace C = TBPerfLevelColumns;
constexpr auto kLevels = TBPerfLevels::LevelChoices<0, 1, 2, 3>;
constexpr auto kColumns = CTBPerfLevelTable::WithKeyAndMember(std::array{
    C::LevelColumn<&T_MPFF_D::nFreqSet, &T_MPFF_D::nFreqLevel, 3, kLevels>("IDS_TB_MPFF_FREQ"),
    C::LevelColumn<&T_MPFF_D::nMiddSet, &T_MPFF_D::nMiddLevel, 3, kLevels>("IDS_TB_MPFF_MIDD"),
    C::LevelColumn<&T_MPFF_D::nScarSet, &T_MPFF_D::nScarLevel, 3, kLevels>("IDS_TB_MPFF_SCAR")});
static_assert(kColumns.size() == CTBMpffHan2::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBMpffHan2, s_reg, CTBMpffHan2::TableBase::PrefInfoOf<kColumns>,
                      CTBMpffHan2::PartDefaultTexts(kColumns));

CTBMpffHan2::CTBMpffHan2() : CTBPerfLevelTable(&s_reg, kColumns, 3, -1) {}
