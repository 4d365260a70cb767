// Names of nodes and members, by name type (100 = node names).
#pragma once

#include "CClassT.h"

struct T_NAME_D {
  CString strName;
  int nType = 100;
  DB_RECORD(T_NAME_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("type", s.nType);
  }
};

extern template class CClassT<T_NAME_D>;

class CClassName : public CClassT<T_NAME_D> {
  DB_CLASS_IDENTITY(NAME, "name", 6)
 public:
  UINT GetKey(const char* text, int nType) const;
};

DB_DATA_WRAPPER(Name, T_NAME_D)
