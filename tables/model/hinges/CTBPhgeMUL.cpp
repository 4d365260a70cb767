/*
 * Registers the bilinear and trilinear pushover hinge table and builds its description, while
 * CTBHingeMulTable supplies the rows and columns.
 */
#include "tables/model/hinges/CTBPhgeMUL.h"

#include "tables/TBTableList.h"

TB_TABLE_REGISTRATION(CTBPhgeMUL, s_reg_PhgeMUL, &TBHingeMul::PrefItems, {"0", "", "", "", "", "0"});

IMPLEMENT_DYNCREATE(CTBPhgeMUL, CTBHingePropTableCore)

namespace {
const CTBHingePropTableCore::Desc kDesc_PhgeMUL = CTBPhgeMUL::MakeDesc(&s_reg_PhgeMUL);
}  // namespace

CTBPhgeMUL::CTBPhgeMUL() : CTBHingeMulTable(kDesc_PhgeMUL) {}
