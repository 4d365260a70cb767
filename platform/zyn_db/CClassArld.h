// Area (floor) loads: each record puts a load of one static load case on one
// area member, as one uniform value (W1) or as four values W1 to W4. Several
// records may name the same member and case; the database assigns the keys
// (keyless TR_Add). That the member is an area member (type 300) is the
// table's rule, not the database's.
#pragma once

#include <vector>

#include "CClassT.h"
#include "DBRefIndex.h"

struct T_ARLD_D {
  UINT nMembK = 0;      // the area member
  UINT nStldK = 0;      // the static load case
  int nUniform = 0;     // 1: W1 applies to the whole area
  double dW[4] = {0.0, 0.0, 0.0, 0.0};
  CString strDesc;      // shown by no table
  static const int unit[1];   // W1 to W4: F/L^2
  DB_RECORD(T_ARLD_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("area", s.nMembK);
    v("stldKey", s.nStldK);
    v("uniform", s.nUniform);
    v("w", s.dW, unit[0]);
    v("desc", s.strDesc);
  }
};

using DBArldIndex = DBRefIndexes<T_ARLD_D, &T_ARLD_D::nMembK, &T_ARLD_D::nStldK>;

extern template class CClassT<T_ARLD_D, DBArldIndex>;

class CClassArld : public CClassT<T_ARLD_D, DBArldIndex> {
  DB_CLASS_IDENTITY(ARLD, "arld", 72)
 public:
  // Keys of the loads on a member, ascending.
  std::vector<UINT> GetKeysOfMemb(UINT nMembKey) const;
  // Keys of the loads of a load case, ascending.
  std::vector<UINT> GetKeysOfStld(UINT nStldKey) const;

 protected:
  std::span<const DBRef<T_ARLD_D>> References() const override;
  // The loads of a member or of a load case, from the index.
  bool KeysNaming(const DBRef<T_ARLD_D>& r, UINT k, std::vector<UINT>& keys) const override;
};

DB_DATA_WRAPPER(Arld, T_ARLD_D)
