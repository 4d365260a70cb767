// Rigid links: a master node, the coupled degrees of freedom and the slave
// nodes. The key is the database's own.
#pragma once

#include <vector>

#include "CClassT.h"
#include "DBKeyIndex.h"

struct T_RIGD_D {
  UINT nMaster = 0;
  int nType = 0;            // six decimal digits 0/1, DX first: 110001
  CArray<UINT> aSlave;      // node keys, ascending without repeats
  DB_RECORD(T_RIGD_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("master", s.nMaster);
    v("dof", s.nType);
    v("slaves", s.aSlave);
  }
};

// The master and the slaves of a rigid link.
struct DBRigdNodes {
  template <class F>
  static void Each(const T_RIGD_D& r, F f) {
    f(r.nMaster);
    for (UINT k : r.aSlave) f(k);
  }
};
using DBRigdIndex = DBKeyIndex<T_RIGD_D, DBRigdNodes>;

extern template class CClassT<T_RIGD_D, DBRigdIndex>;

class CClassRigd : public CClassT<T_RIGD_D, DBRigdIndex> {
  DB_CLASS_IDENTITY(RIGD, "rigd", 33)
 public:
  using CClassT::TR_Add;
  // The form with the further arguments of a rigid link; they are recorded
  // with the call (log flags: the int, the three reals, then the array) and
  // change nothing.
  BOOL TR_Add(UINT nKey, const T_RIGD_D& rec, int f1, double d1, double d2, double d3, const CArray<double>& extra);

  // Keys of the rigid links that name a node as master or slave, ascending.
  std::vector<UINT> GetKeysOfPont(UINT nPontKey) const { return GetIndex().KeysNaming(nPontKey); }
  // Node deletion: the rigid links whose master goes are deleted; those
  // naming a deleted node as a slave lose it (deleted when no slave stays).
  void CascadeNodeDeletion(const std::vector<UINT>& deletedNodes, CDBTxn& txn);

  // Every rule a stored rigid link keeps beyond its references: FALSE with
  // the reason (": slaves ...") otherwise.
  static std::string CheckSlaves(const T_RIGD_D& rec);

  // Slaves name nodes too.
  DBReferrer ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const override;

 protected:
  std::span<const DBRef<T_RIGD_D>> References() const override;
  std::string CheckRefs(UINT nKey, const T_RIGD_D& rec, const CDBTxn* pTxn) const override;
  bool SameRefs(UINT nKey, const T_RIGD_D& a, const T_RIGD_D& b) const override;
};

DB_DATA_WRAPPER(Rigd, T_RIGD_D)
