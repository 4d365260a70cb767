/*
 * Builds the K factor columns at compile time, derives the registered preferences and default
 * texts from them, and passes columns and settings to the template base, which does the row work.
 */
#include "tables/model/design_params/CTBKfac.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBKfac, CTBCommonWnd)

namespace {

constexpr auto kColumns_Kfac = CTBKfac::Columns<TRUE>(TBC_DISABLED);
static_assert(kColumns_Kfac.size() == CTBKfac::ID_COUNT);
constexpr STBDesignParamSettings kSettings_Kfac = {TRUE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBKfac, s_reg_Kfac, CTBKfac::TableBase::PrefInfoOf<kColumns_Kfac>,
                      CTBKfac::PartDefaultTexts(kColumns_Kfac));

CTBKfac::CTBKfac() : CTBDesignParamTable(&s_reg_Kfac, kColumns_Kfac, kSettings_Kfac) {}
