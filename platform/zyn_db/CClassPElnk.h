// Elastic links between two result nodes.
#pragma once

#include "CClassPostT.h"

struct T_PELNK_D {
  UINT nNodeI = 0, nNodeJ = 0;
  CString strName;
  DB_RECORD(T_PELNK_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("nodeI", s.nNodeI);
    v("nodeJ", s.nNodeJ);
    v("name", s.strName);
  }
};

DB_POST_COMPILED_ONCE(T_PELNK_D)

class CClassPElnk : public CClassPostT<T_PELNK_D> {
  DB_CLASS_IDENTITY(PELNK, "pelnk", 46)
 protected:
  std::span<const DBRef<T_PELNK_D>> References() const override;
};

DB_DATA_WRAPPER(PElnk, T_PELNK_D)
