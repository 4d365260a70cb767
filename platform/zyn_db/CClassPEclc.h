// Load combinations the seismic analysis wrote with its results. Kept apart
// from the combinations an engineer defines, so that editing those can
// neither change nor delete these.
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
  // Copies the record into a T_PLCOM_D, the one shape the result readers
  // evaluate, numbered by its key. FALSE (and comb reset) when nKey is
  // not stored.
  BOOL MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const;
};

DB_DATA_WRAPPER(PEclc, T_PECLC_D)
