#include "tables/model/design_params/CTBPSueq.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPSueq, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBPSueq::Columns(0);
static_assert(kColumns.size() == CTBPSueq::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {FALSE, FALSE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBPSueq, s_reg, CTBPSueq::TableBase::PrefInfoOf<kColumns>, CTBPSueq::TwinDefaultTexts(kColumns));

CTBPSueq::CTBPSueq() : CTBPDesignParamTable(&s_reg, kColumns, kSettings) {}
