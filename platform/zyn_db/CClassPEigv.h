// The eigenvalue analysis of the results: one record, key 1.
#pragma once

#include "CClassPostT.h"

struct T_PEIGV_D {
  int nNumEigv = 0;          // modes computed
  double dTarget = 90.0;     // participation target, percent
  int nType = 0;             // analysis kind
  DB_RECORD(T_PEIGV_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("numEigv", s.nNumEigv);
    v("target", s.dTarget);
    v("type", s.nType);
  }
};

DB_POST_COMPILED_ONCE(T_PEIGV_D)

class CClassPEigv : public CClassPostT<T_PEIGV_D> {
  DB_CLASS_IDENTITY(PEIGV, "peigv", 47)
 public:
  // Mode count of record 1; 0 without it.
  int GetNumEigv() const {
    const T_PEIGV_D* p = Find(1);
    return p ? p->nNumEigv : 0;
  }
};

DB_DATA_WRAPPER(PEigv, T_PEIGV_D)
