/*
 * Sets up the single-form level table: the base takes levels up to 4 and checks the ID_MEMBER_TYPE
 * column against member types instead of levels.
 */
#include "tables/model/design_params/CTBMpff.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMpff, CTBCommonWnd)

namespace {

constexpr auto kColumns_Mpff = CTBMpff::Columns<FALSE>(TBC_DISABLED);
static_assert(kColumns_Mpff.size() == CTBMpff::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBMpff, s_reg_Mpff, CTBMpff::TableBase::PrefInfoOf<kColumns_Mpff>,
                      CTBMpff::PartDefaultTexts(kColumns_Mpff));

CTBMpff::CTBMpff() : CTBPerfLevelTable(&s_reg_Mpff, kColumns_Mpff, 4, ID_MEMBER_TYPE) {}
