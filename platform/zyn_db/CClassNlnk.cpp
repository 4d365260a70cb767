#include "CClassNlnk.h"

#include <algorithm>

#include "CClassCglp.h"
#include "CClassInmf.h"
#include "CClassNllp.h"
#include "CClassPont.h"

std::span<const DBRef<T_NLNK_D>> CClassNlnk::References() const {
  static const DBRef<T_NLNK_D> refs[] = {
      {"node1", [](UINT, const T_NLNK_D& r) { return r.nPont1; }, CClassPont::m_nClassID, "node", true},
      {"node2", [](UINT, const T_NLNK_D& r) { return r.nPont2; }, CClassPont::m_nClassID, "node", true},
      {"propKey", [](UINT, const T_NLNK_D& r) { return r.nProp; }, CClassNllp::m_nClassID, "general-link property"}};
  return refs;
}

bool CClassNlnk::KeysNaming(const DBRef<T_NLNK_D>& r, UINT k, std::vector<UINT>& keys) const {
  if (r.nClassID != CClassPont::m_nClassID) return CClassT::KeysNaming(r, k, keys);
  keys = GetKeysOfPont(k);
  return true;
}

// What deleted links take with them: their property changes, then their
// initial forces.
void CClassNlnk::DeleteChangesOf(const std::vector<UINT>& links, CDBTxn& txn) {
  if (!m_pDB) return;
  if (CClassCglp* pCglp = m_pDB->Get<CClassCglp>())
    for (UINT l : links)
      for (UINT c : pCglp->GetKeysOfLink(l)) pCglp->AppendDeleteStep(c, txn);
  // The links' initial forces, after their property changes.
  if (auto* pInmf = m_pDB->Get<CClassInmf>()) pInmf->AppendDeletesOfLinks(links, txn);
}

BOOL CClassNlnk::OnBuildTxn(CDBTxn& txn) {
  std::vector<UINT> deleted;
  for (const DBTxnStep& s : txn.Steps())
    if (s.pClass == this && s.nKind == DBTXN_DEL) deleted.push_back(s.nOldKey);
  DeleteChangesOf(deleted, txn);
  return TRUE;
}

void CClassNlnk::CascadeNodeDeletion(const std::vector<UINT>& deletedNodes, CDBTxn& txn) {
  std::vector<UINT> links;
  for (UINT n : deletedNodes)
    for (UINT l : GetKeysOfPont(n))
      if (!txn.Removes(this, l)) {
        AppendDeleteStep(l, txn);
        links.push_back(l);
      }
  DeleteChangesOf(links, txn);
}
