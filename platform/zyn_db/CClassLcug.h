// Design check options: one record (key 1). Its extended check option
// switches on the checks the design result tables show only on request
// (the span ratio of beams and wall beams).
#pragma once

#include "CClassT.h"

struct T_LCUG_D {
  int bExtCheck = 0;
  DB_RECORD(T_LCUG_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("extCheck", s.bExtCheck);
  }
};

extern template class CClassT<T_LCUG_D>;

class CClassLcug : public CClassT<T_LCUG_D> {
  DB_CLASS_IDENTITY(LCUG, "lcug", 121)
 public:
  static constexpr UINT RECORD_KEY = 1;
};

DB_DATA_WRAPPER(Lcug, T_LCUG_D)
