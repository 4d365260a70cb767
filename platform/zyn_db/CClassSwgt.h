// Self-weight loads: each record makes the weight of one member act, times
// three factors along global X, Y and Z, in one static load case (0: in
// none). A member may carry several records; the database assigns the keys
// (keyless TR_Add).
#pragma once

#include <vector>

#include "CClassT.h"
#include "DBRefIndex.h"

struct T_SWGT_D {
  UINT nMembK = 0;   // the member whose weight acts
  UINT nStldK = 0;   // the static load case; 0 none
  double dFactor[3] = {0.0, 0.0, 0.0};   // X, Y, Z: no unit
  DB_RECORD(T_SWGT_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("memb", s.nMembK);
    v("stldKey", s.nStldK);
    v("factors", s.dFactor);
  }
};

using DBSwgtIndex = DBRefIndexes<T_SWGT_D, &T_SWGT_D::nMembK, &T_SWGT_D::nStldK>;

extern template class CClassT<T_SWGT_D, DBSwgtIndex>;

class CClassSwgt : public CClassT<T_SWGT_D, DBSwgtIndex> {
  DB_CLASS_IDENTITY(SWGT, "swgt", 80)
 public:
  // Ascending keys of the records naming a member, or a load case.
  std::vector<UINT> GetKeysOfMemb(UINT nMembKey) const {
    return GetIndex().template KeysOf<&T_SWGT_D::nMembK>(nMembKey);
  }
  std::vector<UINT> GetKeysOfStld(UINT nStldKey) const {
    return GetIndex().template KeysOf<&T_SWGT_D::nStldK>(nStldKey);
  }

 protected:
  std::span<const DBRef<T_SWGT_D>> References() const override;
  bool KeysNaming(const DBRef<T_SWGT_D>& r, UINT k, std::vector<UINT>& keys) const override;
};

DB_DATA_WRAPPER(Swgt, T_SWGT_D)
