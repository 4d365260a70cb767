// Linear time-history load cases. Key 10000 is never a case: the lists use
// it for the average of all cases.
#pragma once

#include "CClassPostT.h"

struct T_PTHLC_D {
  CString strName;
  double dDuration = 0.0;   // sec
  double dStep = 0.0;       // sec
  DB_RECORD(T_PTHLC_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("duration", s.dDuration);
    v("step", s.dStep);
  }
};

DB_POST_CLASS(PThlc, PTHLC, "pthlc", 52, T_PTHLC_D)
