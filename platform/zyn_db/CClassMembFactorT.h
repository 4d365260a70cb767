// CClassMembFactorT<Rec>: a table of records kept one per member, keyed by
// the member's key (stiffness factors of walls and beams). The key must name
// an existing member, in a transaction and in a model file; deleting a
// member deletes its record in the same transaction (CClassMemb).
#pragma once

#include <string>

#include "CClassMemb.h"
#include "CClassT.h"

// A record of one factor per member. The tag (the class id of the table
// that holds it) keeps such tables' records apart as types.
template <int Tag>
struct TDBMembFactor {
  double dFactor = 0.0;
  DB_RECORD(TDBMembFactor)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("factor", s.dFactor);
  }
};

template <class Rec, class Index = DBNoIndex<Rec>>
class CClassMembFactorT : public CClassT<Rec, Index> {
 protected:
  BOOL CheckRecord(UINT nKey, const Rec&, CDBTxn& txn) const override {
    const CClassMemb* pMemb = this->m_pDB ? this->m_pDB->template Get<CClassMemb>() : nullptr;
    if (pMemb && !pMemb->Exist(nKey))
      return txn.Refuse(std::string(this->GetDataCode()) + " key " + std::to_string(nKey) + " is not a member");
    return TRUE;
  }
  std::span<const DBRef<Rec>> References() const override {
    static const DBRef<Rec> refs[] = {
        {"", [](UINT nKey, const Rec&) { return nKey; }, CClassMemb::m_nClassID, "member", true}};
    return refs;
  }
};
