// Beam end releases, keyed by the member's key: a release type, six flag
// characters and six values for end i, then the same for end j.
#pragma once

#include "CClassMembFlagT.h"

struct T_FRLS_D {
  int nType = 0;          // 0 relative, 1 value
  char szFlag[12] = {};   // i end Fx..Mz, then j end; no terminator
  double dValue[12] = {}; // stored as entered, no unit
  DB_RECORD(T_FRLS_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("type", s.nType);
    v("flag", s.szFlag);
    v("values", s.dValue);
  }
};

extern template class CClassT<T_FRLS_D>;

class CClassFrls : public CClassMembFlagT<T_FRLS_D> {
  DB_CLASS_IDENTITY(FRLS, "frls", 37)
};

DB_DATA_WRAPPER(Frls, T_FRLS_D)
