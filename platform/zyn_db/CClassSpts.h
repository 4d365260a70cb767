// Nodal supports, keyed by node key: which degrees of freedom are
// restrained, the spring values of the free ones, and the compression-only
// direction of each translation.
#pragma once

#include "CClassT.h"

struct T_SPTS_D {
  // Dx, Dy, Dz, Rx, Ry, Rz: '1' restrained, '0' free.
  char szFlag[7] = {'0', '0', '0', '0', '0', '0', '\0'};
  // Spring values of the free degrees of freedom (F/L, then F*L/rad).
  double dValue[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  // Compression-only direction of Dx, Dy, Dz: 0 none, 1 positive, 2 negative.
  int nCompType[3] = {0, 0, 0};
  static const int unit[6];
  DB_RECORD(T_SPTS_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("flag", s.szFlag);
    v("values", s.dValue, unit);
    v("compTypes", s.nCompType);
  }
};

extern template class CClassT<T_SPTS_D>;

class CClassSpts : public CClassT<T_SPTS_D> {
  DB_CLASS_IDENTITY(SPTS, "spts", 30)

 protected:
  // The key is the supported node's key.
  std::span<const DBRef<T_SPTS_D>> References() const override;
};

DB_DATA_WRAPPER(Spts, T_SPTS_D)
