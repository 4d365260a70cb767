// Elastic links between two nodes. The database numbers them (keyless
// TR_Add); a link names two existing nodes, and the links of a node are
// indexed so that deleting nodes finds their links without a pass.
#pragma once

#include <vector>

#include "CClassT.h"

struct T_ELNK_D {
  UINT nPont1 = 0;
  UINT nPont2 = 0;
  int nType = 0;  // 0 general, 1 rigid, 2 tension only, 3 compression only
  double dBeta = 0.0;
  double dStiff[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};  // KDx, KDy, KDz (F/L), KRx, KRy, KRz (F*L/rad)
  static const int unit[7];  // beta, then the six stiffnesses
  DB_RECORD(T_ELNK_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("node1", s.nPont1);
    v("node2", s.nPont2);
    v("type", s.nType);
    v("beta", s.dBeta, unit[0]);
    v("stiffness", s.dStiff, unit + 1);
  }
};

// (node key, link key) for each node a link names.
struct DBElnkIndex {
  DBOrderedSet byNode;
  void Insert(UINT nKey, const T_ELNK_D& r) {
    if (r.nPont1) byNode.Insert(DBPack(r.nPont1, nKey));
    if (r.nPont2) byNode.Insert(DBPack(r.nPont2, nKey));
  }
  void Erase(UINT nKey, const T_ELNK_D& r) {
    if (r.nPont1) byNode.Erase(DBPack(r.nPont1, nKey));
    if (r.nPont2) byNode.Erase(DBPack(r.nPont2, nKey));
  }
  void Clear() { byNode.Clear(); }
};

extern template class CClassT<T_ELNK_D, DBElnkIndex>;

class CClassElnk : public CClassT<T_ELNK_D, DBElnkIndex> {
  DB_CLASS_IDENTITY(ELNK, "elnk", 32)
 public:
  // Keys of the links that name the node, ascending.
  std::vector<UINT> GetKeysOfPont(UINT nPontKey) const;

 protected:
  std::span<const DBRef<T_ELNK_D>> References() const override;
  bool KeysNaming(const DBRef<T_ELNK_D>& r, UINT k, std::vector<UINT>& keys) const override;
};

DB_DATA_WRAPPER(Elnk, T_ELNK_D)
