// Element temperatures: two temperatures of a member (P and M), kept under
// the member's key (a member has at most one record). They name no load
// case.
#pragma once

#include "CClassMembFactorT.h"

struct T_MTMP_D {
  double dTempP = 0.0;
  double dTempM = 0.0;
  static constexpr int unit[1] = {DBU_TEMPERATURE};
  DB_RECORD(T_MTMP_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("tempP", s.dTempP, unit[0]);
    v("tempM", s.dTempM, unit[0]);
  }
};

extern template class CClassT<T_MTMP_D>;

class CClassMtmp : public CClassMembFactorT<T_MTMP_D> {
  DB_CLASS_IDENTITY(MTMP, "mtmp", 83)
};

DB_DATA_WRAPPER(Mtmp, T_MTMP_D)
