// Seismic combinations that the analysis generated. They have a table of
// their own so that editing the user's combinations never touches them.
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
  // Result tables evaluate every combination as a T_PLCOM_D; this lets a
  // generated one take the same road. FALSE when nKey is not stored.
  BOOL MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const;
};

DB_DATA_WRAPPER(PEclc, T_PECLC_D)
