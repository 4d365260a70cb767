// Modules (towers) of the model; stories belong to one.
#pragma once

#include "CClassT.h"

struct T_MDUL_D {
  CString strName;
  double dBaseLevel = 0.0;
  int nOrder = 0;
  static const int unit[1];
  DB_RECORD(T_MDUL_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("baseLevel", s.dBaseLevel, unit[0]);
    v("order", s.nOrder);
  }
};

extern template class CClassT<T_MDUL_D>;

class CClassMdul : public CClassT<T_MDUL_D> {
  DB_CLASS_IDENTITY(MDUL, "mdul", 4)
 public:
  UINT GetKey(const char* name) const { return DBKeyByName(*this, name); }
  // By base level ascending, then key.
  template <class A>
  int GetKeyListByLevel(CArray<UINT, A>& keys) const {
    keys.vec() = ByLevel();
    return keys.GetSize();
  }

 protected:
  std::vector<UINT> ByLevel() const;
};

DB_DATA_WRAPPER(Mdul, T_MDUL_D)
