// Wall stiffness scale factors (shear, in-plane bending, out-of-plane
// bending), keyed by the wall member's key.
#pragma once

#include "CClassMembFactorT.h"

struct T_WSSF_D {
  double dShear = 1.0;
  double dBending = 1.0;
  double dOutBending = 1.0;
  DB_RECORD(T_WSSF_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("shear", s.dShear);
    v("bending", s.dBending);
    v("outBending", s.dOutBending);
  }
};

extern template class CClassT<T_WSSF_D>;

class CClassWssf : public CClassMembFactorT<T_WSSF_D> {
  DB_CLASS_IDENTITY(WSSF, "wssf", 23)
};

DB_DATA_WRAPPER(Wssf, T_WSSF_D)
