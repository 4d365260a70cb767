// CClassPEclc: earthquake-result combinations. The analysis makes them and
// stores them with its results; they live apart from the engineer's own
// combinations (CClassPLcom), so editing those never renames or drops one
// of these.
#pragma once

#include "CClassPLcom.h"

struct T_PECLC_D {
  CString strName;
  CString strDesc;
  int bPerform = 0;   // 1: made for the performance check; lists without such cases skip it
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
  // Copies record nKey into comb as combination number nKey, so result
  // readers treat it as any other combination. FALSE (comb left empty)
  // when there is no such record.
  BOOL MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const;
};

DB_DATA_WRAPPER(PEclc, T_PECLC_D)
