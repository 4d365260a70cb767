#include "CClassOffs.h"

#include <algorithm>

BOOL CClassOffs::CheckRecord(UINT nKey, const T_OFFS_D& rec, CDBTxn& txn) const {
  if (!CClassMembFactorT<T_OFFS_D>::CheckRecord(nKey, rec, txn)) return FALSE;
  const CClassMemb* pMemb = m_pDB ? m_pDB->Get<CClassMemb>() : nullptr;
  if (!pMemb) return TRUE;
  // The record stored under this key: a reference it already makes is
  // kept as it is, even when that member has gone since.
  const T_OFFS_D* pOld = Find(nKey);
  auto check = [&](UINT k, UINT T_OFFS_D::*field, const char* name) -> BOOL {
    if (k == 0 || (pOld && pOld->*field == k) || DBExists(pMemb, k, &txn)) return TRUE;
    return txn.Refuse("offs " + std::to_string(nKey) + ": " + name + ": names missing member " + std::to_string(k));
  };
  return check(rec.nRefMemb1, &T_OFFS_D::nRefMemb1, "ref1") && check(rec.nRefMemb2, &T_OFFS_D::nRefMemb2, "ref2");
}

DBReferrer CClassOffs::ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const {
  DBReferrer r = CClassMembFactorT<T_OFFS_D>::ReferrerOf(nClassID, keys, txn);
  if (!r.empty() || nClassID != CClassMemb::m_nClassID || !m_pDB) return r;
  // Members among keys that the transaction moves to another key.
  std::vector<UINT> moved;
  for (const DBTxnStep& s : txn.Steps())
    if (s.nKind == DBTXN_MOD && s.pClass->GetClassID() == nClassID && s.nOldKey != s.nNewKey &&
        std::binary_search(keys.begin(), keys.end(), s.nOldKey))
      moved.push_back(s.nOldKey);
  if (moved.empty()) return r;
  std::sort(moved.begin(), moved.end());
  auto isMoved = [&](UINT k) { return k && std::binary_search(moved.begin(), moved.end(), k); };
  for (const auto& kv : GetRecords()) {
    if (txn.Removes(this, kv.first)) continue;
    if (isMoved(kv.second.nRefMemb1)) return {Place(kv.first) + ".ref1", "member", kv.second.nRefMemb1};
    if (isMoved(kv.second.nRefMemb2)) return {Place(kv.first) + ".ref2", "member", kv.second.nRefMemb2};
  }
  return r;
}
