// Node local axes, keyed by node key: by three angles, three points or two
// vectors.
#pragma once

#include <type_traits>

#include "CClassT.h"

struct T_SKEW_D {
  int nMethod = 0;  // 1 angles, 2 three points, 3 vectors
  double dAngle[3] = {0.0, 0.0, 0.0};
  double dPoint[3][3] = {};
  double dVector[2][3] = {};
  CString strDesc;  // a note no table shows
  static const int unit[3];  // angles, points, vectors
  DB_RECORD(T_SKEW_D)
  // The points and vectors as one flat array each (x, y, z of the first,
  // then of the next) in model files.
  template <class A>
  static auto& Flat(A& a) {
    using E = std::remove_all_extents_t<A>;
    return reinterpret_cast<E(&)[sizeof(A) / sizeof(E)]>(a);
  }
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("method", s.nMethod);
    v("angles", s.dAngle, unit[0]);
    v("points", Flat(s.dPoint), unit[1]);
    v("vectors", Flat(s.dVector), unit[2]);
    v("desc", s.strDesc);
  }
};

extern template class CClassT<T_SKEW_D>;

class CClassSkew : public CClassT<T_SKEW_D> {
  DB_CLASS_IDENTITY(SKEW, "skew", 31)

 protected:
  // The key is the node's key.
  std::span<const DBRef<T_SKEW_D>> References() const override;
};

DB_DATA_WRAPPER(Skew, T_SKEW_D)
