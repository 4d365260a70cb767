// Load-combination control: one record (key 1). While its switch is off
// the result lists offer no load combinations.
#pragma once

#include "CClassT.h"

struct T_LCCT_D {
  int bCombSwitch = 0;   // 1: the combinations are in use
  DB_RECORD(T_LCCT_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("combSwitch", s.bCombSwitch);
  }
};

extern template class CClassT<T_LCCT_D>;

class CClassLcct : public CClassT<T_LCCT_D> {
  DB_CLASS_IDENTITY(LCCT, "lcct", 19)
 public:
  static constexpr UINT RECORD_KEY = 1;
};

DB_DATA_WRAPPER(Lcct, T_LCCT_D)
