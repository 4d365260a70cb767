#include "framework/TBHingeParamFields.h"

#include <stdexcept>

namespace {
constexpr int TBHingeParamFields::* kFields[TBHingeParamFields::FIELD_COUNT] = {
    &TBHingeParamFields::nMembScope,     &TBHingeParamFields::bMembType,
    &TBHingeParamFields::bPropName,      &TBHingeParamFields::bMatlType,
    &TBHingeParamFields::bDefinition,    &TBHingeParamFields::bInteraction,
    &TBHingeParamFields::bHingeLoc,      &TBHingeParamFields::bSkeleton,
    &TBHingeParamFields::bInputMethod,   &TBHingeParamFields::bYieldStrength,
    &TBHingeParamFields::bInitStiff,     &TBHingeParamFields::bFx,
    &TBHingeParamFields::bFy,            &TBHingeParamFields::bFz,
    &TBHingeParamFields::bMx,            &TBHingeParamFields::bMy,
    &TBHingeParamFields::bMz,            &TBHingeParamFields::bForceRatio,
    &TBHingeParamFields::bDispRatio,     &TBHingeParamFields::bAcceptCriteria,
    &TBHingeParamFields::bStiffReduction, &TBHingeParamFields::bInitGap,
    &TBHingeParamFields::bUserYieldDeform, &TBHingeParamFields::bUserInitStiff,
};
constexpr int kDefaults[TBHingeParamFields::FIELD_COUNT] = {
    1,                       // selected members only
    1, 1, 1, 0, 0,           // general
    1, 1, 0, 1, 1,           // component
    1, 1, 1, 1, 1, 1,        // Fx Fy Fz Mx My Mz
    0, 0, 0,                 // FEMA
    0, 0,                    // multi-linear
    0, 0,                    // user-defined values
};
}  // namespace

void TBHingeParamFields::Initialize() {
  for (int i = 0; i < FIELD_COUNT; ++i) this->*kFields[i] = kDefaults[i];
}

int& TBHingeParamFields::Field(int i) {
  if (i < 0 || i >= FIELD_COUNT) throw std::out_of_range("hinge settings field");
  return this->*kFields[i];
}

int TBHingeParamFields::Field(int i) const { return const_cast<TBHingeParamFields*>(this)->Field(i); }
