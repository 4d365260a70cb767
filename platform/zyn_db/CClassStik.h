// Stair thickness increments, keyed by member key.
#pragma once

#include "CClassT.h"

struct T_STIK_D {
  double dThikInc = 0.0;
  static const int unit[1];
  DB_RECORD(T_STIK_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("thikInc", s.dThikInc, unit[0]);
  }
};

extern template class CClassT<T_STIK_D>;

class CClassStik : public CClassT<T_STIK_D> {
  DB_CLASS_IDENTITY(STIK, "stik", 16)

 protected:
  // The key is the stair flight's member key.
  std::span<const DBRef<T_STIK_D>> References() const override;
};

DB_DATA_WRAPPER(Stik, T_STIK_D)
