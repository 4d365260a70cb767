// Beam stiffness factors: one factor per beam or sub-beam, keyed by the
// member's key.
#pragma once

#include "CClassMembFactorT.h"

using T_SFLT_D = TDBMembFactor<24>;   // dFactor ("factor")

extern template class CClassT<T_SFLT_D>;

class CClassSflt : public CClassMembFactorT<T_SFLT_D> {
  DB_CLASS_IDENTITY(SFLT, "sflt", 24)
};

DB_DATA_WRAPPER(Sflt, T_SFLT_D)
