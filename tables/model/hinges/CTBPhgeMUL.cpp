#include "tables/model/hinges/CTBPhgeMUL.h"

#include "tables/TBTableList.h"

TB_TABLE_REGISTRATION(CTBPhgeMUL, s_reg, &TBHingeMul::PrefItems, {"0", "", "", "", "", "0"});

IMPLEMENT_DYNCREATE(CTBPhgeMUL, CTBHingePropTableCore)

namespace {
const CTBHingePropTableCore::Desc kDesc = CTBPhgeMUL::MakeDesc(&s_reg);
}  // namespace

CTBPhgeMUL::CTBPhgeMUL() : CTBHingeMulTable(kDesc) {}
