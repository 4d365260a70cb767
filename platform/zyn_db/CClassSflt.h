// Beam stiffness factors: one factor per beam or sub-beam, keyed by the
// member's key.
#pragma once

#include "CClassMembFactorT.h"

struct T_SFLT_D {
  double dFactor = 0.0;
  DB_RECORD(T_SFLT_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("factor", s.dFactor);
  }
};

extern template class CClassT<T_SFLT_D>;

class CClassSflt : public CClassMembFactorT<T_SFLT_D> {
  DB_CLASS_IDENTITY(SFLT, "sflt", 24)
};

DB_DATA_WRAPPER(Sflt, T_SFLT_D)
