/*
 * Binds the concrete wall hinge table to its registration, whose preference items come from the
 * class itself.
 */
#include "tables/model/hinges/CTBIeheWallCON.h"

#include "tables/TBTableList.h"

TB_TABLE_REGISTRATION(CTBIeheWallCON, s_reg_IeheWallCON, &CTBIeheWallCON::PrefItems, {"0", "", "", "", ""});

IMPLEMENT_DYNCREATE(CTBIeheWallCON, CTBHingePropTableCore)

CTBIeheWallCON::CTBIeheWallCON() : CTBWallHingeTable(&s_reg_IeheWallCON) {}
