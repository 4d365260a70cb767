// User factors of the 0.2Q0 frame-shear adjustment: one record per story
// (keyed by the story key) listing a factor per load case.
#pragma once

#include "CClassT.h"
#include "CMap.h"

struct T_QCHK_BASE {
  int nCombType = 0;   // combination type code of the load case
  UINT nLoadKey = 0;
  double dFactor = 0.0;
  DB_RECORD(T_QCHK_BASE)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("combType", s.nCombType);
    v("loadKey", s.nLoadKey);
    v("factor", s.dFactor);
  }
};

struct T_QCHK_D {
  CArray<T_QCHK_BASE> aItem;
  DB_RECORD(T_QCHK_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("items", s.aItem);
  }
};

extern template class CClassT<T_QCHK_D>;

class CClassQchk : public CClassT<T_QCHK_D> {
  DB_CLASS_IDENTITY(QCHK, "qchk", 22)
 public:
  // Fills story key -> factor for every story whose record holds the load
  // case (the last item of it when given twice); returns the count.
  int GetFactorByLoadCase(int nCombType, UINT nLoadKey, CMap<UINT, UINT, double, double>& factors) const;

  // One transaction: the stories of the write list get their records
  // (added, or replacing the one they have), the stories of the delete
  // list lose theirs (a story without one is passed over). Refused: write
  // keys and records of unequal length, key 0, a key given twice or in
  // both lists, a write key that is not a story.
  template <class A, class B, class C>
  BOOL TR_Add_Replace_Del(const CArray<UINT, A>& writeKeys, const CArray<T_QCHK_D, B>& recs,
                          const CArray<UINT, C>& delKeys) {
    return AddReplaceDel(writeKeys.vec(), recs.vec(), delKeys.vec());
  }

 protected:
  BOOL AddReplaceDel(const std::vector<UINT>& writeKeys, const std::vector<T_QCHK_D>& recs,
                     const std::vector<UINT>& delKeys);
  BOOL CheckRecord(UINT nKey, const T_QCHK_D& rec, CDBTxn& txn) const override;
  // The key is the story's.
  std::span<const DBRef<T_QCHK_D>> References() const override;
};

DB_DATA_WRAPPER(Qchk, T_QCHK_D)
