// Eigenvalue-analysis control: one record (key 1) with what the modal
// analysis computes and the participation it is held against.
#pragma once

#include "CClassT.h"

struct T_EIGV_D {
  int nNumMode = 12;        // modes asked for
  int nType = 0;            // analysis kind: 0 eigenvectors, 1 load-dependent Ritz vectors
  double dStandard = 90.0;  // required cumulative participation, percent
  DB_RECORD(T_EIGV_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("numMode", s.nNumMode);
    v("type", s.nType);
    v("standard", s.dStandard);
  }
};

extern template class CClassT<T_EIGV_D>;

class CClassEigv : public CClassT<T_EIGV_D> {
  DB_CLASS_IDENTITY(EIGV, "eigv", 18)
 public:
  static constexpr UINT RECORD_KEY = 1;
};

DB_DATA_WRAPPER(Eigv, T_EIGV_D)
