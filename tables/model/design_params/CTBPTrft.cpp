/*
 * Sets up the TRFT factors by physical member, with columns built without TBC_DISABLED and with
 * PFactorPrefItems as the registered preferences.
 */
#include "tables/model/design_params/CTBPTrft.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPTrft, CTBCommonWnd)

namespace {

constexpr auto kColumns_PTrft = CTBPTrft::Columns(0);
static_assert(kColumns_PTrft.size() == CTBPTrft::ID_COUNT);
constexpr STBDesignParamSettings kSettings_PTrft = {FALSE, FALSE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBPTrft, s_reg_PTrft, PFactorPrefItems, CTBPTrft::TwinDefaultTexts(kColumns_PTrft));

CTBPTrft::CTBPTrft() : CTBPDesignParamTable(&s_reg_PTrft, kColumns_PTrft, kSettings_PTrft) {}
