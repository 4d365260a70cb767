#include "tables/model/design_params/CTBPKfac.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPKfac, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBPKfac::Columns(TBC_DISABLED);
static_assert(kColumns.size() == CTBPKfac::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {FALSE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBPKfac, s_reg, CTBPKfac::TableBase::PrefInfoOf<kColumns>,
                      CTBPKfac::TwinDefaultTexts(kColumns));

CTBPKfac::CTBPKfac() : CTBPDesignParamTable(&s_reg, kColumns, kSettings) {}
