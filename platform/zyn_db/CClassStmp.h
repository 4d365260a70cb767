// System temperatures: one uniform temperature per static load case, kept
// under the load case's key (a case has at most one).
#pragma once

#include "CClassT.h"

struct T_STMP_D {
  double dTemp = 0.0;
  static constexpr int unit[1] = {DBU_TEMPERATURE};
  DB_RECORD(T_STMP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("temp", s.dTemp, unit[0]);
  }
};

extern template class CClassT<T_STMP_D>;

class CClassStmp : public CClassT<T_STMP_D> {
  DB_CLASS_IDENTITY(STMP, "stmp", 81)
 protected:
  std::span<const DBRef<T_STMP_D>> References() const override;
};

DB_DATA_WRAPPER(Stmp, T_STMP_D)
