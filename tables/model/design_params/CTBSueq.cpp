/*
 * Registers the SUEQ table and hands its compile-time columns and settings to the shared base.
 */
#include "tables/model/design_params/CTBSueq.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSueq, CTBCommonWnd)

namespace {

constexpr auto kColumns_Sueq = CTBSueq::Columns<TRUE>(0);
// Adding a value column without its ID stops the build here.
static_assert(kColumns_Sueq.size() == CTBSueq::ID_COUNT);
constexpr STBDesignParamSettings kSettings_Sueq = {TRUE, TRUE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBSueq, s_reg_Sueq, CTBSueq::TableBase::PrefInfoOf<kColumns_Sueq>,
                      CTBSueq::PartDefaultTexts(kColumns_Sueq));

CTBSueq::CTBSueq() : CTBDesignParamTable(&s_reg_Sueq, kColumns_Sueq, kSettings_Sueq) {}
