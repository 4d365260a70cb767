#include "tables/model/hinges/CTBIeheMUL.h"

#include "tables/TBTableList.h"

TB_TABLE_REGISTRATION(CTBIeheMUL, s_reg, &TBHingeMul::PrefItems, {"0", "", "", "", "", "0"});

IMPLEMENT_DYNCREATE(CTBIeheMUL, CTBHingePropTableCore)

namespace {
const CTBHingePropTableCore::Desc kDesc = CTBIeheMUL::MakeDesc(&s_reg);
}  // namespace

CTBIeheMUL::CTBIeheMUL() : CTBHingeMulTable(kDesc) {}
