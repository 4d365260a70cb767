// Strong-column-weak-beam check settings: one record (key 1). The design
// checks every beam-column joint of the concrete frame with them; the third
// field says which beam reinforcement the beams' strengths take.
#pragma once

#include "CClassT.h"

struct T_SCCT_D {
  int bCheck = 1;          // 1: the joints are checked
  int bSeismicOnly = 1;    // 1: only combinations with an earthquake case
  int bDrawnRebar = 0;     // 1: the drawn (provided) bars, 0: the required ones
  DB_RECORD(T_SCCT_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("check", s.bCheck);
    v("seismicOnly", s.bSeismicOnly);
    v("drawnRebar", s.bDrawnRebar);
  }
};

extern template class CClassT<T_SCCT_D>;

class CClassScct : public CClassT<T_SCCT_D> {
  DB_CLASS_IDENTITY(SCCT, "scct", 161)
 public:
  static constexpr UINT RECORD_KEY = 1;
};

DB_DATA_WRAPPER(Scct, T_SCCT_D)
