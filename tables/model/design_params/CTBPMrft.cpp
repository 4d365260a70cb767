#include "tables/model/design_params/CTBPMrft.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPMrft, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBPMrft::Columns(TBC_DISABLED);
static_assert(kColumns.size() == CTBPMrft::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {FALSE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBPMrft, s_reg, PFactorPrefItems, CTBPMrft::TwinDefaultTexts(kColumns));

CTBPMrft::CTBPMrft() : CTBPDesignParamTable(&s_reg, kColumns, kSettings) {}
