// Beam stiffness factors in two parts, a middle and a side factor per beam
// or sub-beam, keyed by the member's key.
#pragma once

#include "CClassMembFactorT.h"

struct T_SFMD_D {
  double dMiddle = 0.0;
  double dSide = 0.0;
  DB_RECORD(T_SFMD_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("middle", s.dMiddle);
    v("side", s.dSide);
  }
};

extern template class CClassT<T_SFMD_D>;

class CClassSfmd : public CClassMembFactorT<T_SFMD_D> {
  DB_CLASS_IDENTITY(SFMD, "sfmd", 25)
};

DB_DATA_WRAPPER(Sfmd, T_SFMD_D)
