// Result nodes, keyed by the model's node numbers.
#pragma once

#include "CClassPostT.h"

struct T_PNODE_D {
  double dX = 0.0, dY = 0.0, dZ = 0.0;   // absolute position
  UINT nStorK = 0;
  static const int unit[3];
  DB_RECORD(T_PNODE_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("x", s.dX, unit[0]);
    v("y", s.dY, unit[1]);
    v("z", s.dZ, unit[2]);
    v("storKey", s.nStorK);
  }
};

DB_POST_COMPILED_ONCE(T_PNODE_D)

class CClassPNode : public CClassPostT<T_PNODE_D> {
  DB_CLASS_IDENTITY(PNODE, "pnode", 41)
 protected:
  std::span<const DBRef<T_PNODE_D>> References() const override;
};

DB_DATA_WRAPPER(PNode, T_PNODE_D)
