// DBKeyIndex<Rec, Keys>: the records that name a key of another table, as
// (named key, record key) pairs in ascending order, 8 bytes each. Keys(rec,
// f) calls f(k) for every key the record names (0 is never filed). A table
// whose records name nodes or links answers "which records name k" with a
// range look-up instead of a pass over the table.
#pragma once

#include <vector>

#include "DBStorage.h"

template <class Rec, class Keys>
struct DBKeyIndex {
  DBOrderedSet byKey;
  void Insert(UINT nKey, const Rec& r) {
    Keys::Each(r, [&](UINT k) {
      if (k) byKey.Insert(DBPack(k, nKey));
    });
  }
  void Erase(UINT nKey, const Rec& r) {
    Keys::Each(r, [&](UINT k) {
      if (k) byKey.Erase(DBPack(k, nKey));
    });
  }
  void Clear() { byKey.Clear(); }
  // The keys of the records naming k, ascending.
  std::vector<UINT> KeysNaming(UINT k) const { return DBLowsOf(byKey, k); }
};

// A fixed two-dimensional array of doubles as the flat array a model file
// holds ("points": nine numbers, P1 x, y, z, then P2, ...).
template <size_t R, size_t C>
double (&DBFlat(double (&a)[R][C]))[R * C] {
  return *reinterpret_cast<double(*)[R * C]>(&a[0][0]);
}
template <size_t R, size_t C>
const double (&DBFlat(const double (&a)[R][C]))[R * C] {
  return *reinterpret_cast<const double(*)[R * C]>(&a[0][0]);
}
