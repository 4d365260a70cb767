/*
 * Registers the TRFT table and has the constructor pass its compile-time columns and settings to
 * the shared base.
 */
#include "tables/model/design_params/CTBTrft.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBTrft, CTBCommonWnd)

namespace {

constexpr auto kColumns_Trft = CTBTrft::Columns<TRUE>(0);
// Key, member, part and one factor make four, matching ID_COUNT.
static_assert(kColumns_Trft.size() == CTBTrft::ID_COUNT);
constexpr STBDesignParamSettings kSettings_Trft = {TRUE, FALSE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBTrft, s_reg_Trft, CTBTrft::TableBase::PrefInfoOf<kColumns_Trft>,
                      CTBTrft::PartDefaultTexts(kColumns_Trft));

CTBTrft::CTBTrft() : CTBDesignParamTable(&s_reg_Trft, kColumns_Trft, kSettings_Trft) {}
