// Nodes.
#pragma once

#include "CClassT.h"

struct T_PONT_D {
  double dX = 0.0;
  double dY = 0.0;
  double dZ = 0.0;        // relative to the top level of the node's story
  int nAttr = 0;          // carried unchanged
  int nPlanNo = 0;
  UINT nStorK = 0;
  int nGroup = 0;         // carried unchanged
  UINT nNo = 0;           // number shown to the user
  static const int unit[3];  // X, Y, Z
  DB_RECORD(T_PONT_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("x", s.dX, unit[0]);
    v("y", s.dY, unit[1]);
    v("z", s.dZ, unit[2]);
    v("attr", s.nAttr);
    v("planNo", s.nPlanNo);
    v("storKey", s.nStorK);
    v("group", s.nGroup);
    v("no", s.nNo);
  }
};

extern template class CClassT<T_PONT_D, DBNumberIndex<T_PONT_D>>;

class CClassPont : public CClassT<T_PONT_D, DBNumberIndex<T_PONT_D>> {
  DB_CLASS_IDENTITY(PONT, "pont", 1)
 public:
  UINT GetNewNo() const { return GetIndex().NewNo(); }
  UINT GetPontNoByKey(UINT nKey) const;   // 0 when absent
  UINT GetPontKeyByNo(UINT nNo) const;    // 0 when absent
  // The node with its absolute Z (story top level + relative Z).
  T_PONT_D Get3DPos(UINT nKey) const;
  BOOL Get3DPos(UINT nKey, T_PONT_D& rec) const;

 protected:
  // A node that a member uses cannot be deleted or re-keyed.
  BOOL OnBuildTxn(CDBTxn& txn) override;
  std::span<const DBRef<T_PONT_D>> References() const override;
};

DB_DATA_WRAPPER(Pont, T_PONT_D)
