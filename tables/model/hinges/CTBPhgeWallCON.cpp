/*
 * Registers the concrete table of pushover wall hinges and hands that registration to the shared
 * CTBWallHingeTable.
 */
#include "tables/model/hinges/CTBPhgeWallCON.h"

#include "tables/TBTableList.h"

TB_TABLE_REGISTRATION(CTBPhgeWallCON, s_reg_PhgeWallCON, &CTBPhgeWallCON::PrefItems, {"0", "", "", "", ""});

IMPLEMENT_DYNCREATE(CTBPhgeWallCON, CTBHingePropTableCore)

CTBPhgeWallCON::CTBPhgeWallCON() : CTBWallHingeTable(&s_reg_PhgeWallCON) {}
