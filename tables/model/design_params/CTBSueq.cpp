#include "tables/model/design_params/CTBSueq.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSueq, CTBCommonWnd)

namespace {

constexpr auto kColumns = CTBSueq::Columns<TRUE>(0);
static_assert(kColumns.size() == CTBSueq::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {TRUE, TRUE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBSueq, s_reg, CTBSueq::TableBase::PrefInfoOf<kColumns>, CTBSueq::PartDefaultTexts(kColumns));

CTBSueq::CTBSueq() : CTBDesignParamTable(&s_reg, kColumns, kSettings) {}
