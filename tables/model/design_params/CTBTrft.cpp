#include "tables/model/design_params/CTBTrft.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBTrft, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBTrft::Columns<TRUE>(0);
static_assert(kColumns.size() == CTBTrft::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {TRUE, FALSE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBTrft, s_reg, CTBTrft::TableBase::PrefInfoOf<kColumns>, CTBTrft::PartDefaultTexts(kColumns));

CTBTrft::CTBTrft() : CTBDesignParamTable(&s_reg, kColumns, kSettings) {}
