// DBRefIndex<Rec, &Rec::field>: the keys of the records that name each key
// through one field (the opening records of a wall, the loads on a member),
// kept in step with the table, so that finding them needs no pass over it.
// (named key, record key) pairs in one ordered set: 8 bytes a record,
// where a set per named key cost a tree node per record and a hash node
// per named key.
#pragma once

#include <tuple>
#include <vector>

#include "DBStorage.h"

template <class Rec, UINT Rec::*M>
struct DBRefIndex {
  DBOrderedSet byRef;
  void Insert(UINT nKey, const Rec& r) { byRef.Insert(DBPack(r.*M, nKey)); }
  void Erase(UINT nKey, const Rec& r) { byRef.Erase(DBPack(r.*M, nKey)); }
  void Clear() { byRef.Clear(); }
  // Ascending.
  std::vector<UINT> KeysOf(UINT nRefKey) const { return DBLowsOf(byRef, nRefKey); }
};

// The same for several fields at once (the loads on a node and the loads
// of a load case): KeysOf<&Rec::field>(k).
template <class Rec, UINT Rec::*... Ms>
struct DBRefIndexes {
  std::tuple<DBRefIndex<Rec, Ms>...> each;
  void Insert(UINT nKey, const Rec& r) {
    std::apply([&](auto&... i) { (i.Insert(nKey, r), ...); }, each);
  }
  void Erase(UINT nKey, const Rec& r) {
    std::apply([&](auto&... i) { (i.Erase(nKey, r), ...); }, each);
  }
  void Clear() {
    std::apply([](auto&... i) { (i.Clear(), ...); }, each);
  }
  template <UINT Rec::*M>
  std::vector<UINT> KeysOf(UINT nRefKey) const {
    return std::get<DBRefIndex<Rec, M>>(each).KeysOf(nRefKey);
  }
};
