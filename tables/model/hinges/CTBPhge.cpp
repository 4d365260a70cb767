/*
 * Registers the pushover hinge assignment table and sets it up from a single column description.
 */
#include "tables/model/hinges/CTBPhge.h"

#include "tables/TBTableList.h"
#include "tables/model/hinges/TBHingeAssignColumns.h"

IMPLEMENT_DYNCREATE(CTBPhge, CTBCommonWnd)

namespace {
using C_Phge = TBHingeAssignColumns<CTBHingeAssignTable<CClassPhge, T_PHGE_D, CClassPhgt>>;
using T_Phge = C_Phge::T;
}  // namespace

// Preferences and default texts are derived from kColumns, which the constructor also passes on,
// so a column is added in one place.
TB_TABLE_REGISTRATION(CTBPhge, s_reg_Phge, T_Phge::PrefInfoOf<C_Phge::kColumns>,
                      T_Phge::DefaultTexts(C_Phge::kColumns));

CTBPhge::CTBPhge()
    : CTBHingeAssignTable(Setup{.pReg = &s_reg_Phge,
                                .cols = C_Phge::kColumns,
                                .sort = C_Phge::kSort,
                                .nHeaderHeight = 36,
                                .bAppendRow = TRUE}) {}

CTBPhge::~CTBPhge() = default;
