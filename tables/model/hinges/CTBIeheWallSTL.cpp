/*
 * Ties the steel wall hinge table to its registration; the shared template supplies the table's
 * behaviour.
 */
#include "tables/model/hinges/CTBIeheWallSTL.h"

#include "tables/TBTableList.h"

TB_TABLE_REGISTRATION(CTBIeheWallSTL, s_reg_IeheWallSTL, &CTBIeheWallSTL::PrefItems, {"0", "", "", "", ""});

IMPLEMENT_DYNCREATE(CTBIeheWallSTL, CTBHingePropTableCore)

CTBIeheWallSTL::CTBIeheWallSTL() : CTBWallHingeTable(&s_reg_IeheWallSTL) {}
