/*
 * Builds the time-history table's description once at start-up; it must stay below the
 * registration whose address it takes.
 */
#include "tables/model/hinges/CTBIeheMUL.h"

#include "tables/TBTableList.h"

TB_TABLE_REGISTRATION(CTBIeheMUL, s_reg_IeheMUL, &TBHingeMul::PrefItems, {"0", "", "", "", "", "0"});

IMPLEMENT_DYNCREATE(CTBIeheMUL, CTBHingePropTableCore)

namespace {
const CTBHingePropTableCore::Desc kDesc_IeheMUL = CTBIeheMUL::MakeDesc(&s_reg_IeheMUL);
}  // namespace

CTBIeheMUL::CTBIeheMUL() : CTBHingeMulTable(kDesc_IeheMUL) {}
