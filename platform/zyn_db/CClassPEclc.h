// Combinations the analysis builds from its equivalent-static seismic
// cases. They are stored apart from the user's combinations; a result
// table that lists one reads it as an ordinary combination record, made on
// demand from the stored components.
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
  // The ordinary combination record for nKey: the same name, description
  // and components, numbered by the key, so the combination reader
  // evaluates it like any other. FALSE, with comb initialised, for a key
  // that is not stored.
  BOOL MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const;
};

DB_DATA_WRAPPER(PEclc, T_PECLC_D)
