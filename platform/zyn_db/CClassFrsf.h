// Member stiffness scale factors, keyed by member key.
#pragma once

#include "CClassMembFactorT.h"

struct T_FRSF_D {
  double dA = 1.0;
  double dVy = 1.0;
  double dVz = 1.0;
  double dMy = 1.0;
  double dMz = 1.0;
  double dT = 1.0;
  double dW = 1.0;
  DB_RECORD(T_FRSF_D)
  // Factors are given per member, mostly the same few sets.
  static constexpr bool kShareEqual = true;
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("a", s.dA);
    v("vy", s.dVy);
    v("vz", s.dVz);
    v("my", s.dMy);
    v("mz", s.dMz);
    v("t", s.dT);
    v("w", s.dW);
  }
};

extern template class CClassT<T_FRSF_D>;

class CClassFrsf : public CClassMembFactorT<T_FRSF_D> {
  DB_CLASS_IDENTITY(FRSF, "frsf", 17)
};

DB_DATA_WRAPPER(Frsf, T_FRSF_D)
