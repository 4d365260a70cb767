// Second force-adjustment factors of column and wall parts: a factor and
// the forces it applies to, keyed by the part's key, with the fields and
// initial values of the first (CClassLfcw).
#pragma once

#include "CClassPartKeyedT.h"

struct T_LFFD_D {
  double dFactor = 0.0;
  int nAll = 0;      // 1 when the factor applies to all three forces
  int nAxial = 0;
  int nMoment = 0;
  int nShear = 0;
  DB_RECORD(T_LFFD_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("factor", s.dFactor);
    v("allForces", s.nAll);
    v("axial", s.nAxial);
    v("moment", s.nMoment);
    v("shear", s.nShear);
  }
};

extern template class CClassT<T_LFFD_D>;

class CClassLffd : public CClassPartKeyedT<T_LFFD_D> {
  DB_CLASS_IDENTITY(LFFD, "lffd", 74)
};

DB_DATA_WRAPPER(Lffd, T_LFFD_D)
