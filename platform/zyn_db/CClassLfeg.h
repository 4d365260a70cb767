// Seismic grades of member parts: for concrete, steel and SRC an inner and
// a structure grade, keyed by the part's key. A grade is a code (0 none,
// 101, 301-304 grades, 306-309 intensities); any int is stored, so files
// with other codes load.
#pragma once

#include "CClassPartKeyedT.h"

struct T_LFEG_D {
  int nInnerC = 0;
  int nInnerS = 0;
  int nInnerSRC = 0;
  int nStructC = 0;
  int nStructS = 0;
  int nStructSRC = 0;
  DB_RECORD(T_LFEG_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("innerC", s.nInnerC);
    v("innerS", s.nInnerS);
    v("innerSRC", s.nInnerSRC);
    v("structC", s.nStructC);
    v("structS", s.nStructS);
    v("structSRC", s.nStructSRC);
  }
};

extern template class CClassT<T_LFEG_D>;

class CClassLfeg : public CClassPartKeyedT<T_LFEG_D> {
  DB_CLASS_IDENTITY(LFEG, "lfeg", 73)
};

DB_DATA_WRAPPER(Lfeg, T_LFEG_D)
