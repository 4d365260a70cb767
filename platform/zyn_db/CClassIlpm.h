// Pushover step multipliers of the model: the record with key 2 holds the
// multiplier that every pushover case sharing it (its switch set) applies
// to its step numbers when tables name the steps.
#pragma once

#include "CClassT.h"

struct T_ILPM_D {
  int nStepFactor = 1;   // the shared step multiplier
  DB_RECORD(T_ILPM_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("stepFactor", s.nStepFactor);
  }
};

extern template class CClassT<T_ILPM_D>;

class CClassIlpm : public CClassT<T_ILPM_D> {
  DB_CLASS_IDENTITY(ILPM, "ilpm", 117)
 public:
  static constexpr UINT RECORD_KEY = 2;
};

DB_DATA_WRAPPER(Ilpm, T_ILPM_D)
