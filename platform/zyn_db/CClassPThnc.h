// Nonlinear time-history load cases.
#pragma once

#include "CClassPostT.h"

struct T_PTHNC_D {
  CString strName;
  int bOneResult = 0;   // one result only: listed once, without max/min
  int nSteps = 0;       // output steps of the case
  DB_RECORD(T_PTHNC_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("oneResult", s.bOneResult);
    v("steps", s.nSteps);
  }
};

DB_POST_CLASS(PThnc, PTHNC, "pthnc", 54, T_PTHNC_D)
