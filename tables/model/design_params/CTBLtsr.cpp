/*
 * Supplies the slenderness limit table with compile-time columns, without a hidden part column,
 * and registers it; reading, checking and saving rows is left to the template base.
 */
#include "tables/model/design_params/CTBLtsr.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBLtsr, CTBCommonWnd)

namespace {

constexpr auto kColumns_Ltsr = CTBLtsr::Columns<FALSE>(TBC_DISABLED);
static_assert(kColumns_Ltsr.size() == CTBLtsr::ID_COUNT);
constexpr STBDesignParamSettings kSettings_Ltsr = {FALSE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLtsr, s_reg_Ltsr, CTBLtsr::TableBase::PrefInfoOf<kColumns_Ltsr>,
                      CTBLtsr::PartDefaultTexts(kColumns_Ltsr));

CTBLtsr::CTBLtsr() : CTBDesignParamTable(&s_reg_Ltsr, kColumns_Ltsr, kSettings_Ltsr) {}
