#include "CClassQchk.h"

#include "CClassStor.h"

int CClassQchk::GetFactorByLoadCase(int nCombType, UINT nLoadKey, CMap<UINT, UINT, double, double>& factors) const {
  factors.RemoveAll();
  for (const auto& kv : GetRecords())
    for (const T_QCHK_BASE& item : kv.second.aItem)
      if (item.nCombType == nCombType && item.nLoadKey == nLoadKey) factors.SetAt(kv.first, item.dFactor);
  return (int)factors.GetCount();
}

BOOL CClassQchk::AddReplaceDel(const std::vector<UINT>& writeKeys, const std::vector<T_QCHK_D>& recs,
                               const std::vector<UINT>& delKeys) {
  DBTrCall call = Call("TR_Add_Replace_Del", {});
  call.keys = writeKeys;
  call.keys.insert(call.keys.end(), delKeys.begin(), delKeys.end());
  call.newKeys = writeKeys;
  if (!m_pDB || !m_pDB->ConsumeInjectedFailure(call)) return FALSE;
  CDBTxn txn(m_pDB);
  if (writeKeys.size() != recs.size()) return Refuse(txn, call, "unequal arrays");
  std::unordered_set<UINT> seen;
  for (size_t i = 0; i < writeKeys.size(); ++i) {
    UINT k = writeKeys[i];
    if (k == 0) return Refuse(txn, call, "key 0");
    if (!seen.insert(k).second) return Refuse(txn, call, "duplicate key: " + std::to_string(k));
    if (!CheckFiniteRecord(k, recs[i], txn) || !CheckRecord(k, recs[i], txn))
      return Refuse(txn, call, txn.GetRefusal());
    DBTxnStep s;
    s.pClass = this;
    s.nNewKey = k;
    s.newImage = recs[i];
    if (const T_QCHK_D* pOld = Find(k)) {
      s.nKind = DBTXN_MOD;
      s.nOldKey = k;
      s.oldImage = *pOld;
    } else {
      s.nKind = DBTXN_ADD;
    }
    txn.Add(std::move(s));
  }
  for (UINT k : delKeys) {
    if (k == 0) return Refuse(txn, call, "key 0");
    if (!seen.insert(k).second) return Refuse(txn, call, "duplicate key: " + std::to_string(k));
    AppendDeleteStep(k, txn);
  }
  return Finish(txn, call);
}

BOOL CClassQchk::CheckRecord(UINT nKey, const T_QCHK_D&, CDBTxn& txn) const {
  const CClassStor* pStor = m_pDB ? m_pDB->Get<CClassStor>() : nullptr;
  if (pStor && !pStor->Exist(nKey)) return txn.Refuse("qchk key " + std::to_string(nKey) + " is not a story");
  return TRUE;
}

std::span<const DBRef<T_QCHK_D>> CClassQchk::References() const {
  static const DBRef<T_QCHK_D> refs[] = {
      {"", [](UINT nKey, const T_QCHK_D&) { return nKey; }, CClassStor::m_nClassID, "story", true}};
  return refs;
}
