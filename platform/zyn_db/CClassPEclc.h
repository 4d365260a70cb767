// CClassPEclc: combinations the analysis writes into the post database
// together with its earthquake results. They are kept apart from
// CClassPLcom, the combinations the engineer edits, so that no edit there
// can rename or remove one of these.
#pragma once

#include "CClassPLcom.h"

struct T_PECLC_D {
  CString strName;
  CString strDesc;
  int bPerform = 0;   // 1 for a combination of the performance check; lists that exclude those test it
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
  // comb becomes the record of nKey as a T_PLCOM_D numbered nKey, so the
  // result readers evaluate it like any other combination. FALSE, with comb
  // initialised, when nKey has no record.
  BOOL MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const;
};

DB_DATA_WRAPPER(PEclc, T_PECLC_D)
