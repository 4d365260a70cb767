// Nodal temperatures: a temperature at one node in one static load case.
// A node may carry several; the database assigns the keys (keyless TR_Add).
// While a load case holds nodal temperatures it cannot be deleted: they
// would leave with it unseen (CClassStld).
#pragma once

#include <vector>

#include "CClassT.h"
#include "DBRefIndex.h"

struct T_PTMP_D {
  UINT nPontK = 0;
  UINT nStldK = 0;
  double dTemp = 0.0;
  static constexpr int unit[1] = {DBU_TEMPERATURE};
  DB_RECORD(T_PTMP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("node", s.nPontK);
    v("stldKey", s.nStldK);
    v("temp", s.dTemp, unit[0]);
  }
};

using DBPtmpIndex = DBRefIndexes<T_PTMP_D, &T_PTMP_D::nPontK, &T_PTMP_D::nStldK>;

extern template class CClassT<T_PTMP_D, DBPtmpIndex>;

class CClassPtmp : public CClassT<T_PTMP_D, DBPtmpIndex> {
  DB_CLASS_IDENTITY(PTMP, "ptmp", 82)
 public:
  // Ascending keys of the records naming a node, or a load case.
  std::vector<UINT> GetKeysOfPont(UINT nPontKey) const {
    return GetIndex().template KeysOf<&T_PTMP_D::nPontK>(nPontKey);
  }
  std::vector<UINT> GetKeysOfStld(UINT nStldKey) const {
    return GetIndex().template KeysOf<&T_PTMP_D::nStldK>(nStldKey);
  }

 protected:
  std::span<const DBRef<T_PTMP_D>> References() const override;
  bool KeysNaming(const DBRef<T_PTMP_D>& r, UINT k, std::vector<UINT>& keys) const override;
};

DB_DATA_WRAPPER(Ptmp, T_PTMP_D)
