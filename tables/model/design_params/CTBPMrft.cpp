/*
 * Sets up the MRFT factors by physical member; the registration takes its preference items from
 * PFactorPrefItems instead of deriving them from the columns.
 */
#include "tables/model/design_params/CTBPMrft.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPMrft, CTBCommonWnd)

namespace {

constexpr auto kColumns_PMrft = CTBPMrft::Columns(TBC_DISABLED);
static_assert(kColumns_PMrft.size() == CTBPMrft::ID_COUNT);
constexpr STBDesignParamSettings kSettings_PMrft = {FALSE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBPMrft, s_reg_PMrft, PFactorPrefItems, CTBPMrft::TwinDefaultTexts(kColumns_PMrft));

CTBPMrft::CTBPMrft() : CTBPDesignParamTable(&s_reg_PMrft, kColumns_PMrft, kSettings_PMrft) {}
