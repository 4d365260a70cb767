/*
 * Registers the steel table of pushover wall hinges and hands that registration to the shared
 * CTBWallHingeTable.
 */
#include "tables/model/hinges/CTBPhgeWallSTL.h"

#include "tables/TBTableList.h"

TB_TABLE_REGISTRATION(CTBPhgeWallSTL, s_reg_PhgeWallSTL, &CTBPhgeWallSTL::PrefItems, {"0", "", "", "", ""});

IMPLEMENT_DYNCREATE(CTBPhgeWallSTL, CTBHingePropTableCore)

CTBPhgeWallSTL::CTBPhgeWallSTL() : CTBWallHingeTable(&s_reg_PhgeWallSTL) {}
