// Load control (one record, key 1) and the two settings records the story
// shear-stiffness checks read (one record each, key 1). The load control's
// selector names the settings that apply: nonzero the pre-check settings
// (spch), zero the structure-check settings (ssch). Either of a settings
// record's two switches set limits the shear-stiffness ratio of a story to
// the story above to kDBShearStiffLimit; both clear, to
// kDBShearStiffLimitLoose (CPostStiffness.h).
#pragma once

#include "CClassT.h"

struct T_LDCT_D {
  int nSettings = 0;   // nonzero: T_SPCH_D applies, zero: T_SSCH_D
  DB_RECORD(T_LDCT_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("settings", s.nSettings);
  }
};

// The two switches: a seismic design and a transfer story.
struct T_SPCH_D {
  int bSeismic = 0;
  int bTransfer = 0;
  DB_RECORD(T_SPCH_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("seismic", s.bSeismic);
    v("transfer", s.bTransfer);
  }
};

struct T_SSCH_D {
  int bSeismic = 0;
  int bTransfer = 0;
  DB_RECORD(T_SSCH_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("seismic", s.bSeismic);
    v("transfer", s.bTransfer);
  }
};

extern template class CClassT<T_LDCT_D>;
extern template class CClassT<T_SPCH_D>;
extern template class CClassT<T_SSCH_D>;

class CClassLdct : public CClassT<T_LDCT_D> {
  DB_CLASS_IDENTITY(LDCT, "ldct", 131)
 public:
  static constexpr UINT RECORD_KEY = 1;
};

class CClassSpch : public CClassT<T_SPCH_D> {
  DB_CLASS_IDENTITY(SPCH, "spch", 132)
 public:
  static constexpr UINT RECORD_KEY = 1;
};

class CClassSsch : public CClassT<T_SSCH_D> {
  DB_CLASS_IDENTITY(SSCH, "ssch", 133)
 public:
  static constexpr UINT RECORD_KEY = 1;
};

DB_DATA_WRAPPER(Ldct, T_LDCT_D)
DB_DATA_WRAPPER(Spch, T_SPCH_D)
DB_DATA_WRAPPER(Ssch, T_SSCH_D)
