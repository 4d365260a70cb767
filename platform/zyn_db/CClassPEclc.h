// Combinations of equivalent-static seismic cases; each is made into a
// load-combination record when listed.
#pragma once

#include "CClassPLcom.h"

struct T_PECLC_D {
  CString strName;
  CString strDesc;
  int bPerform = 0;
  CArray<T_PLCOM_COMP> aComp;
  DB_RECORD(T_PECLC_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("desc", s.strDesc);
    v("perform", s.bPerform);
    v("components", s.aComp);
  }
};

class CClassPEclc : public CClassPostT<T_PECLC_D>, public DBPerformCaseList<CClassPEclc> {
  DB_CLASS_IDENTITY(PECLC, "peclc", 59)
 public:
  // The combination record of a key (a sum of its components, numbered by
  // the key); FALSE for a missing key.
  BOOL MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const;
};

DB_DATA_WRAPPER(PEclc, T_PECLC_D)
