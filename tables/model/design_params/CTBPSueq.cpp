/*
 * Sets up the SUEQ factors by physical member; the columns are built with flags 0 instead of
 * TBC_DISABLED, since the Member cell is checked here.
 */
#include "tables/model/design_params/CTBPSueq.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPSueq, CTBCommonWnd)

namespace {

constexpr auto kColumns_PSueq = CTBPSueq::Columns(0);
static_assert(kColumns_PSueq.size() == CTBPSueq::ID_COUNT);
constexpr STBDesignParamSettings kSettings_PSueq = {FALSE, FALSE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBPSueq, s_reg_PSueq, CTBPSueq::TableBase::PrefInfoOf<kColumns_PSueq>,
                      CTBPSueq::TwinDefaultTexts(kColumns_PSueq));

CTBPSueq::CTBPSueq() : CTBPDesignParamTable(&s_reg_PSueq, kColumns_PSueq, kSettings_PSueq) {}
