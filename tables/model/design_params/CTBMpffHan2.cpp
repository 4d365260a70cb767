/*
 * Sets up three level columns, each pairing one switch with one single level of the record; no two
 * columns share a switch here, so nothing has to be settled after the row is read.
 */
#include "tables/model/design_params/CTBMpffHan2.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMpffHan2, CTBCommonWnd)

namespace {

namespace C_MpffHan2 = TBPerfLevelColumns;
constexpr auto kLevels_MpffHan2 = TBPerfLevels::LevelChoices<0, 1, 2, 3>;
constexpr auto kColumns_MpffHan2 = CTBPerfLevelTable::WithKeyAndMember(std::array{
    C_MpffHan2::LevelColumn<&T_MPFF_D::nFreqSet, &T_MPFF_D::nFreqLevel, 3, kLevels_MpffHan2>("IDS_TB_MPFF_FREQ"),
    C_MpffHan2::LevelColumn<&T_MPFF_D::nMiddSet, &T_MPFF_D::nMiddLevel, 3, kLevels_MpffHan2>("IDS_TB_MPFF_MIDD"),
    C_MpffHan2::LevelColumn<&T_MPFF_D::nScarSet, &T_MPFF_D::nScarLevel, 3, kLevels_MpffHan2>("IDS_TB_MPFF_SCAR")});
static_assert(kColumns_MpffHan2.size() == CTBMpffHan2::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBMpffHan2, s_reg_MpffHan2, CTBMpffHan2::TableBase::PrefInfoOf<kColumns_MpffHan2>,
                      CTBMpffHan2::PartDefaultTexts(kColumns_MpffHan2));

// The 3 must equal the limit given to the columns, or the cell check and the readers would accept
// different levels.
CTBMpffHan2::CTBMpffHan2() : CTBPerfLevelTable(&s_reg_MpffHan2, kColumns_MpffHan2, 3, -1) {}
