/*
 * Builds one constant column array, its size checked against the column ids, and hands it to both
 * the registration and the constructor of a table that refuses new rows.
 */
#include "tables/model/design_params/CTBCbft.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBCbft, CTBCommonWnd)

namespace {

constexpr auto kColumns_Cbft = CTBCbft::Columns<FALSE>(TBC_DISABLED);
static_assert(kColumns_Cbft.size() == CTBCbft::ID_COUNT);
constexpr STBDesignParamSettings kSettings_Cbft = {FALSE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBCbft, s_reg_Cbft, CTBCbft::TableBase::PrefInfoOf<kColumns_Cbft>,
                      CTBCbft::PartDefaultTexts(kColumns_Cbft));

CTBCbft::CTBCbft() : CTBDesignParamTable(&s_reg_Cbft, kColumns_Cbft, kSettings_Cbft) {}
