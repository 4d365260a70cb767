/*
 * Ties each initial-force record to the member or general link it names. Both references read the
 * one field nElemK, and the record's type decides which applies.
 */
#include "CClassInmf.h"

#include "CClassMemb.h"
#include "CClassNlnk.h"

std::span<const DBRef<T_INMF_D>> CClassInmf::References() const {
  using R = T_INMF_D;
  static const DBRef<R> refs[] = {
      {"elem", [](UINT, const R& r) { return r.nElemK; }, CClassMemb::m_nClassID, "member", true, &R::NamesMember},
      {"elem", [](UINT, const R& r) { return r.nElemK; }, CClassNlnk::m_nClassID, "general link", true,
       &R::NamesLink},
  };
  return refs;
}

bool CClassInmf::KeysNaming(const DBRef<T_INMF_D>& r, UINT k, std::vector<UINT>& keys) const {
  if (r.nClassID == CClassMemb::m_nClassID) keys = GetKeysOfMemb(k);
  else if (r.nClassID == CClassNlnk::m_nClassID) keys = GetKeysOfLink(k);
  else return CClassT::KeysNaming(r, k, keys);
  return true;
}

std::string CClassInmf::CheckRefs(UINT nKey, const T_INMF_D& rec, const CDBTxn* pTxn) const {
  // Type 0 or 4 satisfies neither predicate, so neither reference would apply to it.
  if (!T_INMF_D::NamesMember(rec) && !T_INMF_D::NamesLink(rec))
    return ".type: " + std::to_string(rec.nType) + " is not 1, 2 or 3";
  return CClassT::CheckRefs(nKey, rec, pTxn);
}

bool CClassInmf::SameRefs(UINT nKey, const T_INMF_D& a, const T_INMF_D& b) const {
  // Going from type 2 to 3 with nElemK 7 kept turns member 7 into link 7, a different reference.
  return a.nType == b.nType && CClassT::SameRefs(nKey, a, b);
}

void CClassInmf::AppendDeletesOfMembs(const std::vector<UINT>& membs, CDBTxn& txn) {
  // The keys come back as a separate vector, so the loop does not walk the index itself.
  for (UINT m : membs)
    for (UINT k : GetKeysOfMemb(m)) AppendDeleteStep(k, txn);
}

void CClassInmf::AppendDeletesOfLinks(const std::vector<UINT>& links, CDBTxn& txn) {
  for (UINT l : links)
    for (UINT k : GetKeysOfLink(l)) AppendDeleteStep(k, txn);
}
