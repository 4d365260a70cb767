#include "tables/model/design_params/CTBPTrft.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPTrft, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBPTrft::Columns(0);
static_assert(kColumns.size() == CTBPTrft::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {FALSE, FALSE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBPTrft, s_reg, PFactorPrefItems, CTBPTrft::TwinDefaultTexts(kColumns));

CTBPTrft::CTBPTrft() : CTBPDesignParamTable(&s_reg, kColumns, kSettings) {}
