// CClassPEclc: earthquake combinations that an analysis run writes with its results.
// Kept apart from the combinations the engineer writes (CClassPLcom): a new
// run replaces these and leaves those as they are.
#pragma once

#include "CClassPLcom.h"

struct T_PECLC_D {
  CString strName;
  CString strDesc;
  int bPerform = 0;   // 1: used only by performance checks; GetKeyListWithoutPerformCase skips it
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

DB_POST_COMPILED_ONCE(T_PECLC_D)

class CClassPEclc : public CClassPostT<T_PECLC_D>, public DBPerformCaseList<CClassPEclc> {
  DB_CLASS_IDENTITY(PECLC, "peclc", 59)
 public:
  // comb = record nKey as a plain combination numbered nKey, which
  // CPostCtrl evaluates like any other; FALSE, comb initialised, when nKey
  // has no record.
  BOOL MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const;
};

DB_DATA_WRAPPER(PEclc, T_PECLC_D)
