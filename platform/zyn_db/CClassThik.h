// Thicknesses of walls and slabs.
#pragma once

#include "CClassUsedT.h"

struct T_THIK_D {
  CString strName;
  double dThik = 0.0;
  int nInOut = 0;          // 0 same inside and outside, 1 different
  double dThikIn = 0.0;
  double dThikOut = 0.0;
  int nType = 0;           // 0 wall, 1 slab
  static const int unit[3];  // thickness, inner, outer
  DB_RECORD(T_THIK_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("thik", s.dThik, unit[0]);
    v("inOut", s.nInOut);
    v("thikIn", s.dThikIn, unit[1]);
    v("thikOut", s.dThikOut, unit[2]);
    v("type", s.nType);
  }
};

extern template class CClassT<T_THIK_D>;

class CClassThik : public CClassUsedT<T_THIK_D, DBUsedKind::Thik> {
  DB_CLASS_IDENTITY(THIK, "thik", 10)
 public:
  // The thickness value of a thickness key; FALSE when the key is missing.
  BOOL GetThikForThikName(UINT nKey, double& dThik) const;
};

DB_DATA_WRAPPER(Thik, T_THIK_D)
