// Load combinations the analysis generates from its equivalent-static
// seismic cases, kept apart from the combinations the user defines. The
// combination reader works on T_PLCOM_D only, so a generated combination is
// turned into one when a table asks for it.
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
  // Fills comb from the record under nKey: its name, description and
  // components, numbered by the key. Returns FALSE and leaves comb reset
  // when no record has that key.
  BOOL MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const;
};

DB_DATA_WRAPPER(PEclc, T_PECLC_D)
