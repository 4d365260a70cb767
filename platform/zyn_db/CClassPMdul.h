// Modules (towers) of the analysed model.
#pragma once

#include "CClassPostT.h"

struct T_PMDUL_D {
  CString strName;
  DB_RECORD(T_PMDUL_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
  }
};

DB_POST_CLASS(PMdul, PMDUL, "pmdul", 45, T_PMDUL_D)
