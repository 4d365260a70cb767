// Plate edge releases, keyed by the member's key: three flag characters
// (Fz, Mx, My) and the side they apply to.
#pragma once

#include "CClassMembFlagT.h"

struct T_SRLS_D {
  char szFlag[3] = {};   // Fz, Mx, My; no terminator
  int nSide = 0;         // 0 both, 1 left, 2 right
  DB_RECORD(T_SRLS_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("flag", s.szFlag);
    v("side", s.nSide);
  }
};

extern template class CClassT<T_SRLS_D>;

class CClassSrls : public CClassMembFlagT<T_SRLS_D> {
  DB_CLASS_IDENTITY(SRLS, "srls", 38)
};

DB_DATA_WRAPPER(Srls, T_SRLS_D)
