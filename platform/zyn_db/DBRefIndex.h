// DBRefIndex<Rec, &Rec::field>: the keys of the records that name each key
// through one field (the opening records of a wall, the loads on a member),
// kept in step with the table, so that finding them needs no pass over it.
#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "DBTypes.h"

template <class Rec, UINT Rec::*M>
struct DBRefIndex {
  std::unordered_map<UINT, std::set<UINT>> byRef;
  void Insert(UINT nKey, const Rec& r) { byRef[r.*M].insert(nKey); }
  void Erase(UINT nKey, const Rec& r) {
    auto it = byRef.find(r.*M);
    if (it == byRef.end()) return;
    it->second.erase(nKey);
    if (it->second.empty()) byRef.erase(it);
  }
  void Clear() { byRef.clear(); }
  // Ascending.
  std::vector<UINT> KeysOf(UINT nRefKey) const {
    auto it = byRef.find(nRefKey);
    return it == byRef.end() ? std::vector<UINT>() : std::vector<UINT>(it->second.begin(), it->second.end());
  }
};

// Two such indexes kept together: the records that name a key through the
// first field (the loads on a member or node) and through the second (the
// loads of a load case).
template <class Rec, UINT Rec::*M1, UINT Rec::*M2>
struct DBRefIndex2 {
  DBRefIndex<Rec, M1> first;
  DBRefIndex<Rec, M2> second;
  void Insert(UINT nKey, const Rec& r) {
    first.Insert(nKey, r);
    second.Insert(nKey, r);
  }
  void Erase(UINT nKey, const Rec& r) {
    first.Erase(nKey, r);
    second.Erase(nKey, r);
  }
  void Clear() {
    first.Clear();
    second.Clear();
  }
};
