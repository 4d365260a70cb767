#include "tables/model/design_params/CTBUccf.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBUccf, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBUccf::Columns<FALSE>(TBC_DISABLED);
static_assert(kColumns.size() == CTBUccf::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {FALSE, FALSE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBUccf, s_reg, CTBUccf::TableBase::PrefInfoOf<kColumns>, CTBUccf::PartDefaultTexts(kColumns));

CTBUccf::CTBUccf() : CTBDesignParamTable(&s_reg, kColumns, kSettings) {}
