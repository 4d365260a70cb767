// Story plans: the slab-type code that slabs of type 0 take.
#pragma once

#include "CClassT.h"

struct T_PLAN_D {
  CString strName;
  int nSlabType = 1;   // 1, 2 diaphragm; 3 membrane; 4 plate; 5 plate bending
  DB_RECORD(T_PLAN_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("slabType", s.nSlabType);
  }
};

extern template class CClassT<T_PLAN_D>;

class CClassPlan : public CClassT<T_PLAN_D> {
  DB_CLASS_IDENTITY(PLAN, "plan", 5)
 public:
  UINT GetKey(const char* name) const { return DBKeyByName(*this, name); }
};

DB_DATA_WRAPPER(Plan, T_PLAN_D)
