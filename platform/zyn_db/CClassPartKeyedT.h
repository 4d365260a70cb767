// CClassPartKeyedT<Rec>: a table of records kept one per member part, keyed
// by the part's key (force-adjustment factors, seismic grades). The key must
// name an existing part, in a transaction and in a model file; deleting a
// part (or the member it belongs to) deletes its record in the same
// transaction (CClassPrel).
#pragma once

#include <algorithm>
#include <vector>

#include "CClassPrel.h"
#include "CClassT.h"

template <class Rec>
class CClassPartKeyedT : public CClassT<Rec> {
 public:
  // The records of the parts of these members (of these physical members),
  // in part-key order: keys and, when asked for, records. Found through the
  // parts' index, so the cost follows the members asked about, not the
  // table. Returns the count.
  template <class A, class B>
  int GetListByMemb(const CArray<UINT, A>& membKeys, CArray<UINT, B>& keys, CArray<Rec>* pRecs = nullptr) const {
    return ListOf(membKeys, keys, pRecs, &CClassPrel::GetKeysOfMemb);
  }
  template <class A, class B>
  int GetListByPMemb(const CArray<UINT, A>& pmembKeys, CArray<UINT, B>& keys, CArray<Rec>* pRecs = nullptr) const {
    return ListOf(pmembKeys, keys, pRecs, &CClassPrel::GetKeysOfPMemb);
  }

 protected:
  std::span<const DBRef<Rec>> References() const override {
    static const DBRef<Rec> refs[] = {
        {"", [](UINT nKey, const Rec&) { return nKey; }, CClassPrel::m_nClassID, "part", true}};
    return refs;
  }

 private:
  template <class A, class B>
  int ListOf(const CArray<UINT, A>& owners, CArray<UINT, B>& keys, CArray<Rec>* pRecs,
             std::vector<UINT> (CClassPrel::*partsOf)(UINT) const) const {
    keys.RemoveAll();
    if (pRecs) pRecs->RemoveAll();
    const CClassPrel* pPrel = this->m_pDB ? this->m_pDB->template Get<CClassPrel>() : nullptr;
    if (!pPrel) return 0;
    std::vector<UINT> found;
    for (UINT owner : owners)
      for (UINT p : (pPrel->*partsOf)(owner))
        if (this->Exist(p)) found.push_back(p);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (UINT k : found) {
      keys.Add(k);
      if (pRecs) pRecs->Add(*this->Find(k));
    }
    return keys.GetSize();
  }
};
