// The 24 flags shared by the hinge-table settings records T_TB_PHGE_PARAM
// (pushover hinges) and T_TB_IEHE_PARAM (time-history hinges): field 0
// chooses the members whose hinges are listed, every other field shows (1)
// or hides (0) a column group or force component of the hinge tables.
//
// Plain 32-bit fields in this order, nothing else (the host exchanges the
// records by value). Both records share this one body.
#pragma once

#include "afxtypes.h"

struct TBHingeParamFields {
  enum { FIELD_COUNT = 24 };

  int nMembScope;       // 0 hinges of all members, 1 only of the selected members
  int bMembType;        // general: member type
  int bPropName;        // general: property name
  int bMatlType;        // general: material type
  int bDefinition;      // general: definition
  int bInteraction;     // general: interaction (related) type
  int bHingeLoc;        // component: hinge location
  int bSkeleton;        // component: skeleton-curve type
  int bInputMethod;     // component: input method
  int bYieldStrength;   // component: yield strength
  int bInitStiff;       // component: initial stiffness
  int bFx;              // force component Fx
  int bFy;              // force component Fy
  int bFz;              // force component Fz
  int bMx;              // moment component Mx
  int bMy;              // moment component My
  int bMz;              // moment component Mz
  int bForceRatio;      // FEMA: F/FY, M/MY
  int bDispRatio;       // FEMA: D/DY
  int bAcceptCriteria;  // FEMA: acceptance criteria
  int bStiffReduction;  // multi-linear: stiffness reduction factor
  int bInitGap;         // multi-linear: initial gap (sliding)
  int bUserYieldDeform; // user-defined values: yield deformation
  int bUserInitStiff;   // user-defined values: initial stiffness

  // The defaults: selected members only; member type, property name,
  // material type, hinge location, skeleton type, yield strength, initial
  // stiffness and the six components shown; everything else hidden.
  void Initialize();

  // Field i (0 to 23) in the order above.
  int& Field(int i);
  int Field(int i) const;
};
