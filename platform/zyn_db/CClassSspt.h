// Surface and line springs, keyed by the member's key. One field is Kx when
// the spring is converted to supports and the modulus when it is converted
// to general links; only the modulus has a unit, so only then is it
// converted.
#pragma once

#include "CClassMembFactorT.h"

struct T_SSPT_D {
  int nConv = 0;             // 0 supports, 1 general links
  int nMemType = 0;          // 0 planar, 1 frame
  double dWidth = 0.0;
  double dKxOrModulus = 0.0;
  double dKy = 0.0;
  double dKz = 0.0;
  int nDirection = 0;        // 0-7, with general links
  double dLinkLength = 0.0;
  int nTensOnly = 0;
  int nCompOnly = 0;
  static const int unit[3];  // width, modulus, link length
  DB_RECORD(T_SSPT_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("conv", s.nConv);
    v("memType", s.nMemType);
    v("width", s.dWidth, unit[0]);
    v("kxModulus", s.dKxOrModulus, s.nConv == 1 ? unit[1] : (int)DBU_NONE);
    v("ky", s.dKy);
    v("kz", s.dKz);
    v("direction", s.nDirection);
    v("linkLength", s.dLinkLength, unit[2]);
    v("tensOnly", s.nTensOnly);
    v("compOnly", s.nCompOnly);
  }
};

extern template class CClassT<T_SSPT_D>;

class CClassSspt : public CClassMembFactorT<T_SSPT_D> {
  DB_CLASS_IDENTITY(SSPT, "sspt", 40)
};

DB_DATA_WRAPPER(Sspt, T_SSPT_D)
