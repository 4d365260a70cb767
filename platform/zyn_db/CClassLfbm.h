// Force-adjustment factors of beam and sub-beam parts: one factor, keyed by
// the part's key.
#pragma once

#include "CClassPartKeyedT.h"

struct T_LFBM_D {
  double dFactor = 0.0;
  DB_RECORD(T_LFBM_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("factor", s.dFactor);
  }
};

extern template class CClassT<T_LFBM_D>;

class CClassLfbm : public CClassPartKeyedT<T_LFBM_D> {
  DB_CLASS_IDENTITY(LFBM, "lfbm", 29)
};

DB_DATA_WRAPPER(Lfbm, T_LFBM_D)
