/*
 * Registers the CB coefficient table and passes its columns to the shared base.
 */
#include "tables/model/design_params/CTBUccf.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBUccf, CTBCommonWnd)

namespace {

// FALSE leaves out the part column, so the value sits at index 2, not 3.
constexpr auto kColumns_Uccf = CTBUccf::Columns<FALSE>(TBC_DISABLED);
static_assert(kColumns_Uccf.size() == CTBUccf::ID_COUNT);
constexpr STBDesignParamSettings kSettings_Uccf = {FALSE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBUccf, s_reg_Uccf, CTBUccf::TableBase::PrefInfoOf<kColumns_Uccf>,
                      CTBUccf::PartDefaultTexts(kColumns_Uccf));

CTBUccf::CTBUccf() : CTBDesignParamTable(&s_reg_Uccf, kColumns_Uccf, kSettings_Uccf) {}
