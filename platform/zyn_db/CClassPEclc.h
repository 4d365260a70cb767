// Load combinations written by the seismic analysis together with its
// results. They sit in a table of their own, next to the combinations an
// engineer defines (CClassPLcom): editing that list cannot rename or
// remove one of these.
#pragma once

#include "CClassPLcom.h"

struct T_PECLC_D {
  CString strName;
  CString strDesc;
  int bPerform = 0;   // nonzero: belongs to the performance check, and lists that leave those cases out leave it out too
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
  // Fills comb from record nKey, numbered nKey, in the shape of an ordinary
  // combination, so result readers need no path of their own for it.
  // Returns FALSE, with comb cleared, for an unknown key.
  BOOL MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const;
};

DB_DATA_WRAPPER(PEclc, T_PECLC_D)
