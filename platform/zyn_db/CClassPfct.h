// Performance factors; form 1 is the single-level form.
#pragma once

#include "CClassT.h"

struct T_PFCT_D {
  int nForm = 1;
  int nLevel = 0;
  double dFactor = 1.0;
  CString strDesc;
  DB_RECORD(T_PFCT_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("form", s.nForm);
    v("level", s.nLevel);
    v("factor", s.dFactor);
    v("desc", s.strDesc);
  }
};

extern template class CClassT<T_PFCT_D>;

class CClassPfct : public CClassT<T_PFCT_D> {
  DB_CLASS_IDENTITY(PFCT, "pfct", 12)
};

DB_DATA_WRAPPER(Pfct, T_PFCT_D)
