#include "tables/model/design_params/CTBMpff.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMpff, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBMpff::Columns<FALSE>(TBC_DISABLED);
static_assert(kColumns.size() == CTBMpff::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBMpff, s_reg, CTBMpff::TableBase::PrefInfoOf<kColumns>, CTBMpff::PartDefaultTexts(kColumns));

CTBMpff::CTBMpff() : CTBPerfLevelTable(&s_reg, kColumns, 4, ID_MEMBER_TYPE) {}
