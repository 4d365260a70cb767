/*
 * Registers the shear wall hinge table and hands that registration to the shared template at
 * construction.
 */
#include "tables/model/hinges/CTBIeheWallSHR.h"

#include "tables/TBTableList.h"

TB_TABLE_REGISTRATION(CTBIeheWallSHR, s_reg_IeheWallSHR, &CTBIeheWallSHR::PrefItems, {"0", "", "", "", ""});

IMPLEMENT_DYNCREATE(CTBIeheWallSHR, CTBHingePropTableCore)

CTBIeheWallSHR::CTBIeheWallSHR() : CTBWallHingeTable(&s_reg_IeheWallSHR) {}
