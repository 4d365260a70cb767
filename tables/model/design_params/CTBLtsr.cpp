#include "tables/model/design_params/CTBLtsr.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBLtsr, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBLtsr::Columns<FALSE>(TBC_DISABLED);
static_assert(kColumns.size() == CTBLtsr::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {FALSE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLtsr, s_reg, CTBLtsr::TableBase::PrefInfoOf<kColumns>, CTBLtsr::PartDefaultTexts(kColumns));

CTBLtsr::CTBLtsr() : CTBDesignParamTable(&s_reg, kColumns, kSettings) {}
