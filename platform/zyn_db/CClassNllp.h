// General-link properties: named property records that general links and
// their property changes name.
#pragma once

#include "CClassT.h"

struct T_NLLP_D {
  CString strName;
  int nSeq = 0;          // list position, 1 to the count; gaps allowed
  int nType = 0;         // property data no table shows
  double dStiff[6] = {0, 0, 0, 0, 0, 0};
  static const int unit[6];   // stiffness: F/L for the three translations, F*L/rad for the rotations
  DB_RECORD(T_NLLP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("seq", s.nSeq);
    v("type", s.nType);
    v("stiffness", s.dStiff, unit);
  }
};

extern template class CClassT<T_NLLP_D>;

class CClassNllp : public CClassT<T_NLLP_D> {
  DB_CLASS_IDENTITY(NLLP, "nllp", 34)
 public:
  // The sequence number of a property; 0 when the key names none.
  int GetSeq(UINT nKey) const;
};

DB_DATA_WRAPPER(Nllp, T_NLLP_D)
