#include "tables/model/design_params/CTBCbft.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBCbft, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBCbft::Columns<FALSE>(TBC_DISABLED);
static_assert(kColumns.size() == CTBCbft::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {FALSE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBCbft, s_reg, CTBCbft::TableBase::PrefInfoOf<kColumns>, CTBCbft::PartDefaultTexts(kColumns));

CTBCbft::CTBCbft() : CTBDesignParamTable(&s_reg, kColumns, kSettings) {}
