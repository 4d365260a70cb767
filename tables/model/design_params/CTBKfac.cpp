#include "tables/model/design_params/CTBKfac.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBKfac, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBKfac::Columns<TRUE>(TBC_DISABLED);
static_assert(kColumns.size() == CTBKfac::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {TRUE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBKfac, s_reg, CTBKfac::TableBase::PrefInfoOf<kColumns>, CTBKfac::PartDefaultTexts(kColumns));

CTBKfac::CTBKfac() : CTBDesignParamTable(&s_reg, kColumns, kSettings) {}
