// Wall openings: one record per wall with its openings in order.
#pragma once

#include "CClassT.h"
#include "DBRefIndex.h"

struct T_AWOP_DATA {
  UINT nTwopK = 0;
  double dDx = 0.0;
  int nDir = 0;          // 0 i->j, 1 j->i, 2 middle
  static const int unit[1];  // dx
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("twopKey", s.nTwopK);
    v("dx", s.dDx, unit[0]);
    v("dir", s.nDir);
  }
};

struct T_AWOP_D {
  UINT nMembK = 0;
  CArray<T_AWOP_DATA> aOpen;
  DB_RECORD(T_AWOP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("membKey", s.nMembK);
    v("openings", s.aOpen);
  }
};

using DBAwopIndex = DBRefIndex<T_AWOP_D, &T_AWOP_D::nMembK>;

extern template class CClassT<T_AWOP_D, DBAwopIndex>;

class CClassAwop : public CClassT<T_AWOP_D, DBAwopIndex> {
  DB_CLASS_IDENTITY(AWOP, "awop", 14)
 public:
  // Keys of the opening records of a member, ascending.
  std::vector<UINT> GetKeysOfMemb(UINT nMembKey) const;
  // Also the opening types the openings name.
  DBReferrer ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const override;

 protected:
  // The member must exist and opening types must exist.
  BOOL CheckRecord(UINT nKey, const T_AWOP_D& rec, CDBTxn& txn) const override;
  std::span<const DBRef<T_AWOP_D>> References() const override;
  std::string CheckRefs(UINT nKey, const T_AWOP_D& rec, const CDBTxn* pTxn) const override;
  bool SameRefs(UINT nKey, const T_AWOP_D& a, const T_AWOP_D& b) const override;
  // The opening records of a member, from the index.
  bool KeysNaming(const DBRef<T_AWOP_D>& r, UINT k, std::vector<UINT>& keys) const override;
};

DB_DATA_WRAPPER(Awop, T_AWOP_D)
