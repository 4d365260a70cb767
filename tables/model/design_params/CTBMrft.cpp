/*
 * Assembles the MRFT factor table, hidden part column included, from compile-time columns and
 * settings; the registration reads the same columns for its preferences and default texts.
 */
#include "tables/model/design_params/CTBMrft.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMrft, CTBCommonWnd)

namespace {

constexpr auto kColumns_Mrft = CTBMrft::Columns<TRUE>(TBC_DISABLED);
static_assert(kColumns_Mrft.size() == CTBMrft::ID_COUNT);
constexpr STBDesignParamSettings kSettings_Mrft = {TRUE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBMrft, s_reg_Mrft, CTBMrft::TableBase::PrefInfoOf<kColumns_Mrft>,
                      CTBMrft::PartDefaultTexts(kColumns_Mrft));

CTBMrft::CTBMrft() : CTBDesignParamTable(&s_reg_Mrft, kColumns_Mrft, kSettings_Mrft) {}
