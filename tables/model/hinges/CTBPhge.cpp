#include "tables/model/hinges/CTBPhge.h"

#include "tables/TBTableList.h"
#include "tables/model/hinges/TBHingeAssignColumns.h"

IMPLEMENT_DYNCREATE(CTBPhge, CTBCommonWnd)

namespace {
using C = TBHingeAssignColumns<CTBHingeAssignTable<CClassPhge, T_PHGE_D, CClassPhgt>>;
using T = C::T;
}  // namespace

TB_TABLE_REGISTRATION(CTBPhge, s_reg, T::PrefInfoOf<C::kColumns>, T::DefaultTexts(C::kColumns));

CTBPhge::CTBPhge()
    : CTBHingeAssignTable(Setup{.pReg = &s_reg, .cols = C::kColumns, .sort = C::kSort, .nHeaderHeight = 36,
                                .bAppendRow = TRUE}) {}

CTBPhge::~CTBPhge() = default;
