// Named load types that members are given: slab-load types (a dead and a
// live load per area), beam-wall types (the weight of a wall standing on a
// beam and its height, or the mark that the height is found automatically)
// and beam-load types (a name and a description). The database assigns
// their keys. An assignment that names a type keeps it: such a type can be
// neither deleted nor re-keyed (CClassLoadAssignT.h).
#pragma once

#include "CClassT.h"

struct T_SLTP_D {
  CString strName;
  double dDL = 0.0;
  double dLL = 0.0;
  static const int unit[2];   // DL, LL: F/L^2
  DB_RECORD(T_SLTP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("dl", s.dDL, unit[0]);
    v("ll", s.dLL, unit[1]);
  }
};

struct T_BWTP_D {
  CString strName;
  double dDL = 0.0;        // per wall area
  double dHeight = 0.0;
  int bAutoHeight = 0;     // non-zero: the height is found automatically
  static const int unit[2];   // DL: F/L^2; height: L
  DB_RECORD(T_BWTP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("dl", s.dDL, unit[0]);
    v("height", s.dHeight, unit[1]);
    v("autoHeight", s.bAutoHeight);
  }
};

struct T_BLTP_D {
  CString strName;
  CString strDesc;
  DB_RECORD(T_BLTP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("desc", s.strDesc);
  }
};

extern template class CClassT<T_SLTP_D>;
extern template class CClassT<T_BWTP_D>;
extern template class CClassT<T_BLTP_D>;

class CClassSltp : public CClassT<T_SLTP_D> {
  DB_CLASS_IDENTITY(SLTP, "sltp", 84)
};

class CClassBwtp : public CClassT<T_BWTP_D> {
  DB_CLASS_IDENTITY(BWTP, "bwtp", 86)
};

class CClassBltp : public CClassT<T_BLTP_D> {
  DB_CLASS_IDENTITY(BLTP, "bltp", 88)
};

DB_DATA_WRAPPER(Sltp, T_SLTP_D)
DB_DATA_WRAPPER(Bwtp, T_BWTP_D)
DB_DATA_WRAPPER(Bltp, T_BLTP_D)
