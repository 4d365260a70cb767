#include "tables/model/hinges/CTBIehe.h"

#include "tables/TBTableList.h"
#include "tables/model/hinges/TBHingeAssignColumns.h"

IMPLEMENT_DYNCREATE(CTBIehe, CTBCommonWnd)

namespace {
using C = TBHingeAssignColumns<CTBHingeAssignTable<CClassIehe, T_IEHE_D, CClassIehp>>;
using T = C::T;
}  // namespace

TB_TABLE_REGISTRATION(CTBIehe, s_reg, T::PrefInfoOf<C::kColumns>, T::DefaultTexts(C::kColumns));

CTBIehe::CTBIehe()
    : CTBHingeAssignTable(Setup{.pReg = &s_reg, .cols = C::kColumns, .sort = C::kSort, .nHeaderHeight = 36,
                                .bAppendRow = TRUE}) {}

CTBIehe::~CTBIehe() = default;
