// A further beam stiffness factor, one per beam or sub-beam, keyed by the
// member's key.
#pragma once

#include "CClassMembFactorT.h"

struct T_SFWB_D {
  double dFactor = 0.0;
  DB_RECORD(T_SFWB_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("factor", s.dFactor);
  }
};

extern template class CClassT<T_SFWB_D>;

class CClassSfwb : public CClassMembFactorT<T_SFWB_D> {
  DB_CLASS_IDENTITY(SFWB, "sfwb", 26)
};

DB_DATA_WRAPPER(Sfwb, T_SFWB_D)
