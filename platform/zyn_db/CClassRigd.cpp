#include "CClassRigd.h"

#include <algorithm>
#include <map>

#include "CClassPont.h"

BOOL CClassRigd::TR_Add(UINT nKey, const T_RIGD_D& rec, int f1, double d1, double d2, double d3,
                        const CArray<double>& extra) {
  std::vector<double> flags = {(double)f1, d1, d2, d3};
  for (double d : extra) flags.push_back(d);
  return AddOne(nKey, rec, "TR_Add", std::move(flags));
}

std::span<const DBRef<T_RIGD_D>> CClassRigd::References() const {
  static const DBRef<T_RIGD_D> refs[] = {
      {"master", [](UINT, const T_RIGD_D& r) { return r.nMaster; }, CClassPont::m_nClassID, "node", true}};
  return refs;
}

std::string CClassRigd::CheckSlaves(const T_RIGD_D& rec) {
  if (rec.aSlave.GetSize() == 0) return ".slaves: no slave node";
  for (int i = 1; i < rec.aSlave.GetSize(); ++i)
    if (rec.aSlave[i] <= rec.aSlave[i - 1]) return ".slaves: not ascending without repeats";
  return {};
}

std::string CClassRigd::CheckRefs(UINT nKey, const T_RIGD_D& rec, const CDBTxn* pTxn) const {
  std::string why = CClassT::CheckRefs(nKey, rec, pTxn);
  if (!why.empty()) return why;
  why = CheckSlaves(rec);
  if (!why.empty()) return why;
  const DB_CDataClass* pPont = m_pDB ? m_pDB->GetClass(CClassPont::m_nClassID) : nullptr;
  for (int i = 0; pPont && i < rec.aSlave.GetSize(); ++i)
    if (!DBExists(pPont, rec.aSlave[i], pTxn))
      return ".slaves[" + std::to_string(i) + "]: names missing node " + std::to_string(rec.aSlave[i]);
  return {};
}

bool CClassRigd::SameRefs(UINT nKey, const T_RIGD_D& a, const T_RIGD_D& b) const {
  return a.aSlave.vec() == b.aSlave.vec() && CClassT::SameRefs(nKey, a, b);
}

DBReferrer CClassRigd::ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const {
  if (nClassID != CClassPont::m_nClassID || !m_pDB) return CClassT::ReferrerOf(nClassID, keys, txn);
  const DB_CDataClass* pPont = m_pDB->GetClass(CClassPont::m_nClassID);
  for (UINT k : keys) {
    if (pPont && txn.ExistsAfter(pPont, k)) continue;
    for (UINT u : GetKeysOfPont(k)) {
      const T_RIGD_D* p = Find(u);
      if (!p || txn.Removes(this, u)) continue;
      if (p->nMaster == k) return {Place(u) + ".master", "node", k};
      for (int i = 0; i < p->aSlave.GetSize(); ++i)
        if (p->aSlave[i] == k) return {Place(u) + ".slaves[" + std::to_string(i) + "]", "node", k};
    }
  }
  return {};
}

void CClassRigd::CascadeNodeDeletion(const std::vector<UINT>& deletedNodes, CDBTxn& txn) {
  // Each rigid link once, with every deleted node it names.
  std::map<UINT, std::vector<UINT>> touched;
  for (UINT n : deletedNodes)
    for (UINT r : GetKeysOfPont(n)) touched[r].push_back(n);
  for (auto& entry : touched) {
    // Named, not bound: the lambda below captures them.
    const UINT nKey = entry.first;
    std::vector<UINT>& nodes = entry.second;
    const T_RIGD_D* p = Find(nKey);
    if (!p || txn.Removes(this, nKey)) continue;
    std::sort(nodes.begin(), nodes.end());
    auto gone = [&](UINT k) { return std::binary_search(nodes.begin(), nodes.end(), k); };
    T_RIGD_D kept = *p;
    kept.aSlave.RemoveAll();
    for (UINT s : p->aSlave)
      if (!gone(s)) kept.aSlave.Add(s);
    if (gone(p->nMaster) || kept.aSlave.GetSize() == 0) {
      AppendDeleteStep(nKey, txn);
      continue;
    }
    DBTxnStep s;
    s.pClass = this;
    s.nKind = DBTXN_MOD;
    s.nOldKey = nKey;
    s.nNewKey = nKey;
    s.oldImage = *p;
    s.newImage = std::move(kept);
    txn.Add(std::move(s));
  }
}
