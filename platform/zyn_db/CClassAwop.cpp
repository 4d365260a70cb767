/*
 * Checks and tracks what a wall-opening record refers to: one member, and an opening type per
 * opening. The base class handles the member through References. The opening types sit in a list
 * inside the record, so CheckRefs, SameRefs and ReferrerOf each add their own pass over it.
 */
#include "CClassAwop.h"

#include <algorithm>

#include "CClassMemb.h"
#include "CClassTwop.h"

std::vector<UINT> CClassAwop::GetKeysOfMemb(UINT nMembKey) const { return GetIndex().KeysOf(nMembKey); }

// Empty when the record's references hold, else what is missing.
static std::string MissingRef(const DB_CDataBase* pDB, const T_AWOP_D& rec, const CDBTxn* pTxn = nullptr) {
  // A null database or an absent table skips that check instead of reporting a missing key.
  const CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
  const CClassTwop* pTwop = pDB ? pDB->Get<CClassTwop>() : nullptr;
  if (pMemb && !DBExists(pMemb, rec.nMembK, pTxn))
    return "membKey: names missing member " + std::to_string(rec.nMembK);
  // Key 0 means the opening names no type and is accepted.
  for (const T_AWOP_DATA& d : rec.aOpen)
    if (pTwop && d.nTwopK && !DBExists(pTwop, d.nTwopK, pTxn))
      return "openings: names missing opening type " + std::to_string(d.nTwopK);
  return {};
}

BOOL CClassAwop::CheckRecord(UINT nKey, const T_AWOP_D& rec, CDBTxn& txn) const {
  std::string why = MissingRef(m_pDB, rec);
  return why.empty() ? TRUE : txn.Refuse("awop " + std::to_string(nKey) + ": " + why);
}

std::span<const DBRef<T_AWOP_D>> CClassAwop::References() const {
  static const DBRef<T_AWOP_D> refs[] = {
      {"membKey", [](UINT, const T_AWOP_D& r) { return r.nMembK; }, CClassMemb::m_nClassID, "member", true}};
  return refs;
}

std::string CClassAwop::CheckRefs(UINT nKey, const T_AWOP_D& rec, const CDBTxn* pTxn) const {
  std::string why = CClassT::CheckRefs(nKey, rec, pTxn);
  if (!why.empty()) return why;
  why = MissingRef(m_pDB, rec, pTxn);
  // The dot joins the field to the record's place, as in ".membKey: names missing member 7".
  return why.empty() ? why : "." + why;
}

bool CClassAwop::SameRefs(UINT nKey, const T_AWOP_D& a, const T_AWOP_D& b) const {
  // Sizes are compared first, so the loop can index both lists. Only the type keys count here: a
  // changed dDx or nDir leaves the references the same.
  if (a.aOpen.GetSize() != b.aOpen.GetSize()) return false;
  for (int i = 0; i < a.aOpen.GetSize(); ++i)
    if (a.aOpen[i].nTwopK != b.aOpen[i].nTwopK) return false;
  return CClassT::SameRefs(nKey, a, b);
}

bool CClassAwop::KeysNaming(const DBRef<T_AWOP_D>& r, UINT k, std::vector<UINT>& keys) const {
  if (r.nClassID != CClassMemb::m_nClassID) return CClassT::KeysNaming(r, k, keys);
  keys = GetKeysOfMemb(k);
  return true;
}

DBReferrer CClassAwop::ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const {
  if (nClassID != CClassTwop::m_nClassID) return CClassT::ReferrerOf(nClassID, keys, txn);
  for (const auto& kv : GetRecords()) {
    // Records this transaction removes no longer hold a reference, so they cannot count as
    // referrers.
    if (txn.Removes(this, kv.first)) continue;
    for (int i = 0; i < kv.second.aOpen.GetSize(); ++i) {
      const UINT k = kv.second.aOpen[i].nTwopK;
      // The binary search needs keys in ascending order. A match in the second opening is reported
      // at ".openings[1]".
      if (k && std::binary_search(keys.begin(), keys.end(), k))
        return {Place(kv.first) + ".openings[" + std::to_string(i) + "]", "opening type", k};
    }
  }
  return {};
}
