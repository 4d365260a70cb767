// Design forces of the results: one record per member, load combination
// and value type, as the design-force tool derives them from the stored
// member forces (tools/DesignForces). A record holds its positions along
// the member: a concrete beam or wall beam eleven (i, 1/8 ... 7/8, j, then
// the end shears V1 and V2); a concrete or SRC column, a wall panel and a
// concrete brace six (Bottom, M_1, M_2, Top, V1, V2; a brace's i end is
// Bottom, its j end Top); a steel member nine stations (a steel column or
// brace its six column positions first, the other three empty).
#pragma once

#include "CClassPostT.h"

// One position: the design combination kind (1 serviceability, 11 gravity
// strength, 12 with wind, 13 with earthquake) and the design values. In a
// beam record M1 is the hogging moment (negative My, 0 when the position has
// none) and M2 the sagging one (positive My, 0 when none); in the column
// forms (columns, walls, braces, steel columns and braces) M1 is My and M2
// Mz.
struct T_PDSGN_POS {
  int nKind = 0;
  double dN = 0, dVy = 0, dVz = 0, dT = 0, dM1 = 0, dM2 = 0;
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("kind", s.nKind);
    v("n", s.dN, DBU_FORCE);
    v("vy", s.dVy, DBU_FORCE);
    v("vz", s.dVz, DBU_FORCE);
    v("t", s.dT, DBU_MOMENT);
    v("m1", s.dM1, DBU_MOMENT);
    v("m2", s.dM2, DBU_MOMENT);
  }
};

struct T_PDSGN_D {
  // The forms a record takes, by the member it designs.
  enum { FORM_BEAM = 1, FORM_WBEAM = 2, FORM_STEEL = 3, FORM_COLM = 4, FORM_SRCCOLM = 5, FORM_WALL = 6, FORM_BRCE = 7 };
  UINT nMembK = 0;
  UINT nLoadK = 0;     // the combination (plcom key)
  int nValueType = 2;  // 1 maximum (and single), -1 minimum, 0 envelope, 2 single
  int nForm = 0;
  CArray<T_PDSGN_POS> aPos;
  DB_RECORD(T_PDSGN_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("membKey", s.nMembK);
    v("loadKey", s.nLoadK);
    v("valueType", s.nValueType);
    v("form", s.nForm);
    v("positions", s.aPos);
  }
};

DB_POST_COMPILED_ONCE(T_PDSGN_D)

class CClassPDsgn : public CClassPostT<T_PDSGN_D> {
  DB_CLASS_IDENTITY(PDSGN, "pdsgn", 102)
 protected:
  std::span<const DBRef<T_PDSGN_D>> References() const override;
};

DB_DATA_WRAPPER(PDsgn, T_PDSGN_D)
