#include "tables/model/design_params/CTBMrft.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMrft, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBMrft::Columns<TRUE>(TBC_DISABLED);
static_assert(kColumns.size() == CTBMrft::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {TRUE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBMrft, s_reg, CTBMrft::TableBase::PrefInfoOf<kColumns>, CTBMrft::PartDefaultTexts(kColumns));

CTBMrft::CTBMrft() : CTBDesignParamTable(&s_reg, kColumns, kSettings) {}
