// Materials. Type text: "C" concrete, "S" steel, "SRC", "U" user.
#pragma once

#include "CClassUsedT.h"

// The four analysis properties, in this order.
struct T_MATL_ANALYSIS {
  double dElast = 0.0;
  double dPoisson = 0.0;
  double dThermal = 0.0;
  double dDensity = 0.0;   // weight density
  static const int unit[4];
  DB_RECORD(T_MATL_ANALYSIS)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("elast", s.dElast, unit[0]);
    v("poisson", s.dPoisson, unit[1]);
    v("thermal", s.dThermal, unit[2]);
    v("density", s.dDensity, unit[3]);
  }
};

// One group: design code, grade, the analysis properties, then strengths.
struct T_MATL_ALL {
  CString strCode;
  CString strGrade;
  double dElast = 0.0;
  double dPoisson = 0.0;
  double dThermal = 0.0;
  double dDensity = 0.0;
  double dStrength1 = 0.0;   // steel fy / concrete fc (design value)
  double dStrength2 = 0.0;   // steel fu / concrete ft
  DB_RECORD(T_MATL_ALL)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("code", s.strCode);
    v("grade", s.strGrade);
    v("elast", s.dElast, T_MATL_ANALYSIS::unit[0]);
    v("poisson", s.dPoisson, T_MATL_ANALYSIS::unit[1]);
    v("thermal", s.dThermal, T_MATL_ANALYSIS::unit[2]);
    v("density", s.dDensity, T_MATL_ANALYSIS::unit[3]);
    v("strength1", s.dStrength1, DBU_STRESS);
    v("strength2", s.dStrength2, DBU_STRESS);
  }
};

// Library records of the material database (first four doubles: E, nu,
// alpha, density).
struct T_MATL_STEEL {
  double dElast = 0.0, dPoisson = 0.0, dThermal = 0.0, dDensity = 0.0;
  double dFy = 0.0, dFu = 0.0;
  DB_RECORD(T_MATL_STEEL)
};
struct T_MATL_CONCRETE {
  double dElast = 0.0, dPoisson = 0.0, dThermal = 0.0, dDensity = 0.0;
  double dFc = 0.0, dFt = 0.0;
  DB_RECORD(T_MATL_CONCRETE)
};

struct T_MATL_D {
  CString strName;
  CString strType = "C";
  T_MATL_ALL all1;     // first group: the material's own; the steel part of SRC
  T_MATL_ALL all2;     // second group: the concrete part of SRC, unused otherwise
  double dDamping = 0.05;
  DB_RECORD(T_MATL_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("type", s.strType);
    v("group1", s.all1);
    v("group2", s.all2);
    v("damping", s.dDamping);
  }
};

extern template class CClassT<T_MATL_D>;

// GetUsedKeyList counts a material when some member uses it as its own or
// as its applied material.
class CClassMatl : public CClassUsedT<T_MATL_D, DBUsedKind::Matl> {
  DB_CLASS_IDENTITY(MATL, "matl", 8)
};

DB_DATA_WRAPPER(Matl, T_MATL_D)
