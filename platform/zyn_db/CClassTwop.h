// Opening types: the size of a wall opening.
#pragma once

#include "CClassT.h"

struct T_TWOP_D {
  CString strName;
  double dW = 0.0;
  double dH = 0.0;
  double dDy = 0.0;
  static const int unit[3];  // w, h, dy
  DB_RECORD(T_TWOP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("w", s.dW, unit[0]);
    v("h", s.dH, unit[1]);
    v("dy", s.dDy, unit[2]);
  }
};

extern template class CClassT<T_TWOP_D>;

class CClassTwop : public CClassT<T_TWOP_D> {
  DB_CLASS_IDENTITY(TWOP, "twop", 15)
 public:
  UINT GetKey(const char* name) const { return DBKeyByName(*this, name); }
};

DB_DATA_WRAPPER(Twop, T_TWOP_D)
