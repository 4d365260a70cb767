#include "CClassPont.h"

#include "CClassMemb.h"
#include "CClassNlnk.h"
#include "CClassNodeLoads.h"
#include "CClassPtmp.h"
#include "CClassRigd.h"
#include "CClassStor.h"
#include "CClassElnk.h"
#include "CClassSkew.h"
#include "CClassSpts.h"

UINT CClassPont::GetPontNoByKey(UINT nKey) const {
  const T_PONT_D* p = Find(nKey);
  return p ? p->nNo : 0;
}

UINT CClassPont::GetPontKeyByNo(UINT nNo) const { return GetIndex().KeyOfNo(nNo); }

BOOL CClassPont::Get3DPos(UINT nKey, T_PONT_D& rec) const {
  if (!Get(nKey, rec)) return FALSE;
  const CClassStor* pStor = m_pDB ? m_pDB->Get<CClassStor>() : nullptr;
  if (pStor) rec.dZ += pStor->GetStorTopLevel(rec.nStorK);
  return TRUE;
}

T_PONT_D CClassPont::Get3DPos(UINT nKey) const {
  T_PONT_D rec;
  Get3DPos(nKey, rec);
  return rec;
}

std::span<const DBRef<T_PONT_D>> CClassPont::References() const {
  static const DBRef<T_PONT_D> refs[] = {
      {"storKey", [](UINT, const T_PONT_D& r) { return r.nStorK; }, CClassStor::m_nClassID, "story"}};
  return refs;
}

BOOL CClassPont::OnBuildTxn(CDBTxn& txn) {
  const CClassMemb* pMemb = m_pDB ? m_pDB->Get<CClassMemb>() : nullptr;
  if (!pMemb) return TRUE;
  std::vector<UINT> deleted;
  for (const DBTxnStep& s : txn.Steps()) {
    if (s.pClass == this && s.nKind == DBTXN_DEL) deleted.push_back(s.nOldKey);
    const bool bRekeyed = s.nKind == DBTXN_MOD && s.nOldKey != s.nNewKey;
    if ((s.nKind == DBTXN_DEL || bRekeyed) && pMemb->GetNodeUseCount(s.nOldKey) > 0)
      return txn.Refuse(std::string(bRekeyed ? "key in use: " : "") + "node " + std::to_string(s.nOldKey) +
                            " is used by a member",
                        s.nItem);
  }

  // Supports, local axes and elastic links of the deleted nodes.
  CClassSpts* pSpts = m_pDB->Get<CClassSpts>();
  CClassSkew* pSkew = m_pDB->Get<CClassSkew>();
  CClassElnk* pElnk = m_pDB->Get<CClassElnk>();
  for (UINT k : deleted)
    if (pSpts && pSpts->Exist(k)) pSpts->AppendDeleteStep(k, txn);
  for (UINT k : deleted)
    if (pSkew && pSkew->Exist(k)) pSkew->AppendDeleteStep(k, txn);
  for (UINT k : deleted)
    for (UINT l : pElnk ? pElnk->GetKeysOfPont(k) : std::vector<UINT>())
      if (!txn.Removes(pElnk, l)) pElnk->AppendDeleteStep(l, txn);

  // Links: the general links that name the nodes (with their property
  // changes), then the rigid links (deleted as master, modified as slave).
  if (auto* pNlnk = m_pDB->Get<CClassNlnk>()) pNlnk->CascadeNodeDeletion(deleted, txn);
  if (auto* pRigd = m_pDB->Get<CClassRigd>()) pRigd->CascadeNodeDeletion(deleted, txn);

  // Node loads, imposed displacements and masses.
  if (auto* pPtld = m_pDB->Get<CClassPtld>())
    for (UINT k : deleted)
      for (UINT l : pPtld->GetKeysOfPont(k)) pPtld->AppendDeleteStep(l, txn);
  if (auto* pSdsp = m_pDB->Get<CClassSdsp>())
    for (UINT k : deleted)
      for (UINT l : pSdsp->GetKeysOfPont(k)) pSdsp->AppendDeleteStep(l, txn);
  if (auto* pPmas = m_pDB->Get<CClassPmas>())
    for (UINT k : deleted)
      if (pPmas->Exist(k)) pPmas->AppendDeleteStep(k, txn);
  // Nodal temperatures of the deleted nodes.
  if (auto* pPtmp = m_pDB->Get<CClassPtmp>())
    for (UINT k : deleted)
      for (UINT t : pPtmp->GetKeysOfPont(k)) pPtmp->AppendDeleteStep(t, txn);
  return TRUE;
}
