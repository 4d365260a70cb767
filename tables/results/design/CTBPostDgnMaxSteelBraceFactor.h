// CTBPostDgnMaxSteelBraceFactor: the steel braces (206) that fail a steel
// check, with the governing value and limit of each of their eight checks
// (result-table index 174): strength and stability stresses, the shear
// stress, the governing axis's slenderness, the plates' ratios and the
// load values, under the compression load for a brace in compression
// and under the axial load for one designed as an axial member in
// tension and compression (brace kind 2); the other group shows "-".
#pragma once

#include "tables/results/design/CTBPostDgnSteelDS.h"

class CTBPostDgnMaxSteelBraceFactor : public CTBPostDgnSteelDS {
 public:
  CTBPostDgnMaxSteelBraceFactor();
};
