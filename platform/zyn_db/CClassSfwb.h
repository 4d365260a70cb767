// A further beam stiffness factor, one per beam or sub-beam, keyed by the
// member's key.
#pragma once

#include "CClassMembFactorT.h"

using T_SFWB_D = TDBMembFactor<26>;   // dFactor ("factor")

extern template class CClassT<T_SFWB_D>;

class CClassSfwb : public CClassMembFactorT<T_SFWB_D> {
  DB_CLASS_IDENTITY(SFWB, "sfwb", 26)
};

DB_DATA_WRAPPER(Sfwb, T_SFWB_D)
