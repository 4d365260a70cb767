// Member parts: a member of the model kept whole or divided into parts, each
// part with a key of its own that design and factor records are keyed by.
// A part names its member and the physical member (a key of the design
// database's result members) it belongs to.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "CClassT.h"

struct T_PREL_D {
  int nKind = 0;       // 0 a member kept whole; 1 to 3 a part of a divided member
  UINT nMembK = 0;     // the member
  UINT nPMembK = 0;    // the physical member (design database)
  double dPos = 0.0;   // where the part starts along its member, 0 (i end) to 1
  DB_RECORD(T_PREL_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("kind", s.nKind);
    v("membKey", s.nMembK);
    v("pmembKey", s.nPMembK);
    v("position", s.dPos);
  }
};

// Parts by member and by physical member: (member, part) pairs, ascending.
struct DBPrelIndex {
  DBOrderedSet byMemb;
  DBOrderedSet byPMemb;
  void Insert(UINT nKey, const T_PREL_D& r) {
    byMemb.Insert(DBPack(r.nMembK, nKey));
    byPMemb.Insert(DBPack(r.nPMembK, nKey));
  }
  void Erase(UINT nKey, const T_PREL_D& r) {
    byMemb.Erase(DBPack(r.nMembK, nKey));
    byPMemb.Erase(DBPack(r.nPMembK, nKey));
  }
  void Clear() {
    byMemb.Clear();
    byPMemb.Clear();
  }
};

extern template class CClassT<T_PREL_D, DBPrelIndex>;

class CClassPrel : public CClassT<T_PREL_D, DBPrelIndex> {
  DB_CLASS_IDENTITY(PREL, "prel", 27)
 public:
  typedef std::pair<UINT, T_PREL_D> Part;

  // The member of a part; 0 when the part does not exist.
  UINT GetMembKOfPrel(UINT nKey) const;
  UINT GetMembK(UINT nKey) const { return GetMembKOfPrel(nKey); }
  // The number of the part's member; 0 when either does not exist.
  UINT GetMembNo(UINT nKey) const;
  // The physical member of a part; 0 when the part does not exist.
  UINT GetPMembKOfPrel(UINT nKey) const;
  // "i/n": the part is the i-th of its member's n parts, counted from the
  // i end (by position, then key); "1/1" for a member kept whole, "-" for a
  // key that names no part.
  CString GetPartText(UINT nKey) const;
  // The same for a part image, counted among the member's parts and the
  // further parts given (parts that have just gone, say).
  CString GetPartText(UINT nKey, const T_PREL_D& rec, std::span<const Part> further) const;
  // The parts of a member (of a physical member), ascending; returns the
  // count.
  int GetKeyListFromMembK(UINT nMembK, CArray<UINT>& keys) const;
  int GetKeyListFromPMembK(UINT nPMembK, CArray<UINT>& keys) const;
  std::vector<UINT> GetKeysOfMemb(UINT nMembK) const { return DBLowsOf(GetIndex().byMemb, nMembK); }
  std::vector<UINT> GetKeysOfPMemb(UINT nPMembK) const { return DBLowsOf(GetIndex().byPMemb, nPMembK); }
  // Calls f(key) for each part of the member, ascending, making no list.
  template <class F>
  void ForEachKeyOfMemb(UINT nMembK, F&& f) const {
    const DBOrderedSet& set = GetIndex().byMemb;
    for (auto p = set.LowerBound(DBPack(nMembK, 0)); !(p == set.End()) && DBHi(set.At(p)) == nMembK; set.Next(p))
      f(DBLo(set.At(p)));
  }

  // Deletes the parts and every record keyed by them in the transaction:
  // the parts first, then each part-keyed table's records in table order.
  static void AppendPartDeletes(DB_CDataBase& db, const std::vector<UINT>& parts, CDBTxn& txn);
  // The tables keyed by parts.
  static std::span<const int> PartKeyedClassIDs();

  // Deleting parts deletes the records keyed by them.
  BOOL OnBuildTxn(CDBTxn& txn) override;

 protected:
  std::span<const DBRef<T_PREL_D>> References() const override;
  // The parts of a member, from the index.
  bool KeysNaming(const DBRef<T_PREL_D>& r, UINT k, std::vector<UINT>& keys) const override;
};

DB_DATA_WRAPPER(Prel, T_PREL_D)
