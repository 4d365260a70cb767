// Story shear-stiffness check records of the results: one per checked story,
// direction and load case pair. Kind 1 checks a basement story against the
// story above it by shear stiffness; kind 0 checks a story above ground
// against the story above it, variant 0 by shear stiffness, variant 2 by
// drift per unit shear. CPostCtrl::GetTRST gives the values of the records
// in key order, element i belonging to the i-th record (CPostStiffness.h).
#pragma once

#include "CClassPostT.h"

struct T_PSICT_D {
  int nKind = 0;       // 1 basement, 0 story above ground
  int nDir = 0;        // 0 X, 1 Y
  UINT nStorK = 0;     // the checked story (the model's story key)
  int nVariant = 0;    // kind 0: 0 shear stiffness, 2 drift per unit shear
  UINT nLoadK1 = 0;    // the load cases the record serves (0 none)
  UINT nLoadK2 = 0;
  DB_RECORD(T_PSICT_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("kind", s.nKind);
    v("dir", s.nDir);
    v("storKey", s.nStorK);
    v("variant", s.nVariant);
    v("loadKey1", s.nLoadK1);
    v("loadKey2", s.nLoadK2);
  }
};

DB_POST_COMPILED_ONCE(T_PSICT_D)

class CClassPSict : public CClassPostT<T_PSICT_D> {
  DB_CLASS_IDENTITY(PSICT, "psict", 141)
};

DB_DATA_WRAPPER(PSict, T_PSICT_D)
