// DBRefIndex<Rec, &Rec::field>: the keys of the records that name each key
// through one field (the opening records of a wall, the loads on a member),
// kept in step with the table, so that finding them needs no pass over it.
#pragma once

#include <set>
#include <tuple>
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
