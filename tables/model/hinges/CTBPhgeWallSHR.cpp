/*
 * Registers the shear table of pushover wall hinges and hands that registration to the shared
 * CTBWallHingeTable.
 */
#include "tables/model/hinges/CTBPhgeWallSHR.h"

#include "tables/TBTableList.h"

TB_TABLE_REGISTRATION(CTBPhgeWallSHR, s_reg_PhgeWallSHR, &CTBPhgeWallSHR::PrefItems, {"0", "", "", "", ""});

IMPLEMENT_DYNCREATE(CTBPhgeWallSHR, CTBHingePropTableCore)

CTBPhgeWallSHR::CTBPhgeWallSHR() : CTBWallHingeTable(&s_reg_PhgeWallSHR) {}
