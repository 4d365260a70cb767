// Assignments of named load types to members (CClassLoadTypes.h):
// - slab loads (sbla): one per member, keyed by the member's key: the slab-load
//   type, the loads as they were entered, the direction and the projection;
// - beam-wall loads (bwld): one per member, keyed by the member's key: the
//   beam-wall type;
// - beam loads (bmla): several per member, keys assigned by the database:
//   the member, the beam-load type and the height, entered or automatic.
// Type key 0 means none. Which member types take which assignment is the
// tables' rule, not the database's.
#pragma once

#include "CClassLoadAssignT.h"
#include "CClassLoadTypes.h"

struct T_SBLA_D {
  UINT nSltpK = 0;
  CString strText;         // shown by no table
  double dDL = 0.0;        // as entered with the assignment
  double dLL = 0.0;
  int nDirection = 0;      // 0 normal, 1 global Z
  int nProjection = 0;     // 1 projected
  static const int unit[2];   // DL, LL: F/L^2
  DB_RECORD(T_SBLA_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("sltpKey", s.nSltpK);
    v("text", s.strText);
    v("dl", s.dDL, unit[0]);
    v("ll", s.dLL, unit[1]);
    v("direction", s.nDirection);
    v("projection", s.nProjection);
  }
};

struct T_BWLD_D {
  UINT nBwtpK = 0;
  DB_RECORD(T_BWLD_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("bwtpKey", s.nBwtpK);
  }
};

struct T_BMLA_D {
  UINT nMembK = 0;
  UINT nBltpK = 0;
  int bAutoHeight = 0;     // 1: the height is found automatically
  double dHeight = 0.0;    // the entered height
  CString strText;         // shown by no table
  static const int unit[1];   // height: L
  DB_RECORD(T_BMLA_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("memb", s.nMembK);
    v("bltpKey", s.nBltpK);
    v("autoHeight", s.bAutoHeight);
    v("height", s.dHeight, unit[0]);
    v("text", s.strText);
  }
};

using CClassSblaBase = CClassLoadAssignT<T_SBLA_D, CClassSltp, &T_SBLA_D::nSltpK>;
using CClassBwldBase = CClassLoadAssignT<T_BWLD_D, CClassBwtp, &T_BWLD_D::nBwtpK>;
using CClassBmlaBase = CClassLoadAssignT<T_BMLA_D, CClassBltp, &T_BMLA_D::nBltpK, &T_BMLA_D::nMembK>;

extern template class CClassT<T_SBLA_D, DBLoadAssignIndex<T_SBLA_D, &T_SBLA_D::nSltpK>>;
extern template class CClassT<T_BWLD_D, DBLoadAssignIndex<T_BWLD_D, &T_BWLD_D::nBwtpK>>;
extern template class CClassT<T_BMLA_D, DBLoadAssignIndex<T_BMLA_D, &T_BMLA_D::nBltpK, &T_BMLA_D::nMembK>>;

class CClassSbla : public CClassSblaBase {
  DB_CLASS_IDENTITY(SBLA, "sbla", 85)
 protected:
  std::span<const DBRef<T_SBLA_D>> References() const override;
};

class CClassBwld : public CClassBwldBase {
  DB_CLASS_IDENTITY(BWLD, "bwld", 87)
 protected:
  std::span<const DBRef<T_BWLD_D>> References() const override;
};

class CClassBmla : public CClassBmlaBase {
  DB_CLASS_IDENTITY(BMLA, "bmla", 89)
 protected:
  std::span<const DBRef<T_BMLA_D>> References() const override;
};

DB_DATA_WRAPPER(Sbla, T_SBLA_D)
DB_DATA_WRAPPER(Bwld, T_BWLD_D)
DB_DATA_WRAPPER(Bmla, T_BMLA_D)
