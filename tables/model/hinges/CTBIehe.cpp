/*
 * Registers the time-history hinge assignment table and builds it from one shared column set.
 */
#include "tables/model/hinges/CTBIehe.h"

#include "tables/TBTableList.h"
#include "tables/model/hinges/TBHingeAssignColumns.h"

IMPLEMENT_DYNCREATE(CTBIehe, CTBCommonWnd)

namespace {
using C_Iehe = TBHingeAssignColumns<CTBHingeAssignTable<CClassIehe, T_IEHE_D, CClassIehp>>;
using T_Iehe = C_Iehe::T;
}  // namespace

// The constructor below uses the same kColumns, so preferences, default texts and grid columns
// stay in step when a column changes.
TB_TABLE_REGISTRATION(CTBIehe, s_reg_Iehe, T_Iehe::PrefInfoOf<C_Iehe::kColumns>,
                      T_Iehe::DefaultTexts(C_Iehe::kColumns));

CTBIehe::CTBIehe()
    : CTBHingeAssignTable(Setup{.pReg = &s_reg_Iehe,
                                .cols = C_Iehe::kColumns,
                                .sort = C_Iehe::kSort,
                                .nHeaderHeight = 36,
                                .bAppendRow = TRUE}) {}

CTBIehe::~CTBIehe() = default;
