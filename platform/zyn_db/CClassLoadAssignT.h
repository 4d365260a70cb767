// CClassLoadAssignT: a table of assignments of named load types to members
// (slab-load, beam-wall and beam-load assignments). Each record names its
// type through one field and its member either by its own key (one
// assignment per member) or through a field (several per member, keys
// assigned by the database).
//
// - An index by type, and for a member field one by member, answer "which
//   assignments name this" without a pass over the table: deleting members
//   takes their assignments (CClassMemb), and a type an assignment names
//   can be neither deleted nor re-keyed.
// - The refusal of such a type's deletion names the member that keeps it.
#pragma once

#include <string>
#include <vector>

#include "CClassMemb.h"
#include "CClassT.h"

// The keys of the assignments naming each type and, with a member field,
// each member; ascending.
template <class Rec, UINT Rec::*TypeK, UINT Rec::*MembK = nullptr>
struct DBLoadAssignIndex {
  DBOrderedSet byType, byMemb;   // (named key, assignment key)
  void Insert(UINT nKey, const Rec& r) {
    byType.Insert(DBPack(r.*TypeK, nKey));
    if constexpr (MembK != nullptr) byMemb.Insert(DBPack(r.*MembK, nKey));
  }
  void Erase(UINT nKey, const Rec& r) {
    byType.Erase(DBPack(r.*TypeK, nKey));
    if constexpr (MembK != nullptr) byMemb.Erase(DBPack(r.*MembK, nKey));
  }
  void Clear() {
    byType.Clear();
    byMemb.Clear();
  }
};

template <class Rec, class TypeClass, UINT Rec::*TypeK, UINT Rec::*MembK = nullptr>
class CClassLoadAssignT : public CClassT<Rec, DBLoadAssignIndex<Rec, TypeK, MembK>> {
  using Base = CClassT<Rec, DBLoadAssignIndex<Rec, TypeK, MembK>>;
  using Index = DBLoadAssignIndex<Rec, TypeK, MembK>;

 public:
  static constexpr bool kMemberKeyed = MembK == nullptr;

  // The assignments naming a type, ascending.
  std::vector<UINT> GetKeysOfType(UINT nTypeKey) const { return DBLowsOf(this->GetIndex().byType, nTypeKey); }
  // The assignments of a member, ascending.
  std::vector<UINT> GetKeysOfMemb(UINT nMembKey) const {
    if constexpr (kMemberKeyed) return this->Exist(nMembKey) ? std::vector<UINT>{nMembKey} : std::vector<UINT>();
    else return DBLowsOf(this->GetIndex().byMemb, nMembKey);
  }
  // The member a record is assigned to.
  static UINT MembKeyOf(UINT nKey, const Rec& r) {
    if constexpr (kMemberKeyed) return nKey;
    else return r.*MembK;
  }
  // DEL steps for the assignments of a deleted member (member cascade).
  void AppendMembDeletes(UINT nMembKey, CDBTxn& txn) {
    for (UINT k : GetKeysOfMemb(nMembKey)) this->AppendDeleteStep(k, txn);
  }

  // A type in use: the reason names the member that keeps it.
  DBReferrer ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const override {
    DBReferrer r = Base::ReferrerOf(nClassID, keys, txn);
    if (r.empty() || nClassID != TypeClass::m_nClassID || !this->m_pDB) return r;
    const CClassMemb* pMemb = this->m_pDB->template Get<CClassMemb>();
    for (UINT k : GetKeysOfType(r.nNamed)) {
      const Rec* p = this->Find(k);
      if (!p || txn.Removes(this, k)) continue;
      const UINT nMembK = MembKeyOf(k, *p);
      r.where += " (member " + std::to_string(pMemb ? pMemb->GetMembNoByKey(nMembK) : 0) + ")";
      break;
    }
    return r;
  }

 protected:
  bool KeysNaming(const DBRef<Rec>& r, UINT k, std::vector<UINT>& keys) const override {
    if (r.nClassID == TypeClass::m_nClassID) {
      keys = GetKeysOfType(k);
      return true;
    }
    if constexpr (!kMemberKeyed) {
      if (r.nClassID == CClassMemb::m_nClassID) {
        keys = GetKeysOfMemb(k);
        return true;
      }
    }
    return Base::KeysNaming(r, k, keys);
  }
};
