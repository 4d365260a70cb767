/*
 * Sets up the physical-member view of the K factors: the columns come from the twin base, without
 * a part column, and the default texts from TwinDefaultTexts.
 */
#include "tables/model/design_params/CTBPKfac.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPKfac, CTBCommonWnd)

namespace {

constexpr auto kColumns_PKfac = CTBPKfac::Columns(TBC_DISABLED);
static_assert(kColumns_PKfac.size() == CTBPKfac::ID_COUNT);
constexpr STBDesignParamSettings kSettings_PKfac = {FALSE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBPKfac, s_reg_PKfac, CTBPKfac::TableBase::PrefInfoOf<kColumns_PKfac>,
                      CTBPKfac::TwinDefaultTexts(kColumns_PKfac));

CTBPKfac::CTBPKfac() : CTBPDesignParamTable(&s_reg_PKfac, kColumns_PKfac, kSettings_PKfac) {}
