/*
 * Answers questions about stories by level, name and module, and ties story records to other
 * tables. Order, base story, position and base level all come from ByLevel, which rebuilds its
 * sorted list from the records on each call, so nothing cached can go stale. A transaction that
 * deletes stories also passes through OnBuildTxn, which extends it.
 */
#include "CClassStor.h"

#include <algorithm>
#include <tuple>

#include "CClassMatl.h"
#include "CClassMdul.h"
#include "CClassPlan.h"
#include "CClassQchk.h"

double CClassStor::GetStorTopLevel(UINT nKey) const {
  const T_STOR_D* p = Find(nKey);
  return p ? p->dLevel + p->dHeight : 0.0;
}

BOOL CClassStor::GetStorTopLevel(UINT nKey, double& dLevel) const {
  const T_STOR_D* p = Find(nKey);
  dLevel = p ? p->dLevel + p->dHeight : 0.0;
  return p ? TRUE : FALSE;
}

std::vector<UINT> CClassStor::ByLevel(UINT nMdulKey, bool bDescending, bool bWithoutBase) const {
  std::vector<std::tuple<double, UINT>> v;
  for (const auto& kv : GetRecords()) {
    const T_STOR_D& s = kv.second;
    if (nMdulKey && s.nMdulK != nMdulKey) continue;
    if (bWithoutBase && s.nBaseFlag == 1) continue;
    v.emplace_back(s.dLevel + s.dHeight, kv.first);
  }
  // Pairs compare by top level, then key. Reversing flips ties too: keys 4 and 9, both topping at
  // 6.0, come as 4, 9 ascending and 9, 4 descending.
  std::sort(v.begin(), v.end());
  if (bDescending) std::reverse(v.begin(), v.end());
  std::vector<UINT> keys;
  for (const auto& t : v) keys.push_back(std::get<1>(t));
  return keys;
}

// A null name is matched as an empty one; among equal names the smallest key wins.
UINT CClassStor::GetKey(const char* name, UINT nMdulKey) const {
  std::string n = name ? name : "";
  return FindKey([&](const T_STOR_D& s) {
    return (!nMdulKey || s.nMdulK == nMdulKey) && s.strName.str() == n;
  });
}

CString CClassStor::GetNameWithModule(UINT nKey, CClassMdul* pMdul) const {
  const T_STOR_D* s = Find(nKey);
  if (!s) return CString();
  const CClassMdul* m = pMdul ? pMdul : (m_pDB ? m_pDB->Get<CClassMdul>() : nullptr);
  // Without a module table, or with a single module, the prefix would tell nothing apart.
  if (!m || m->GetCount() <= 1) return s->strName;
  const T_MDUL_D* md = m->Find(s->nMdulK);
  if (!md) return CString();
  return CString(md->strName.str() + " : " + s->strName.str());
}

BOOL CClassStor::IsBaseBottomStor(UINT nKey) const {
  const T_STOR_D* s = Find(nKey);
  return (s && s->nBaseFlag == 1) ? TRUE : FALSE;
}

// The lowest story flagged as base wins; when none is flagged, the lowest story stands in.
UINT CClassStor::GetBaseStorKey(UINT nMdulKey) const {
  std::vector<UINT> keys = ByLevel(nMdulKey, false, false);
  for (UINT k : keys)
    if (IsBaseBottomStor(k)) return k;
  return keys.empty() ? 0 : keys.front();
}

int CClassStor::GetSeqConsiderModule(UINT nKey) const {
  const T_STOR_D* s = Find(nKey);
  if (!s) return 0;
  std::vector<UINT> keys = ByLevel(s->nMdulK, false, false);
  auto it = std::find(keys.begin(), keys.end(), nKey);
  return it == keys.end() ? 0 : (int)(it - keys.begin()) + 1;
}

// Lowest is judged by top level: stories at 0 + 4 and 4 + 3 sort as 4 and 7, giving 0.
double CClassStor::GetBaseLevel(UINT nMdulKey) const {
  std::vector<UINT> keys = ByLevel(nMdulKey, false, false);
  return keys.empty() ? 0.0 : Find(keys.front())->dLevel;
}

std::span<const DBRef<T_STOR_D>> CClassStor::References() const {
  using R = T_STOR_D;
  // Only the module is required; key 0 passes in the other fields.
  static const DBRef<R> refs[] = {
      {"mdulKey", [](UINT, const R& r) { return r.nMdulK; }, CClassMdul::m_nClassID, "module", true},
      {"planKey", [](UINT, const R& r) { return r.nPlanK; }, CClassPlan::m_nClassID, "plan"},
      {"colMatlKey", [](UINT, const R& r) { return r.nColMatlK; }, CClassMatl::m_nClassID, "material"},
      {"beamMatlKey", [](UINT, const R& r) { return r.nBeamMatlK; }, CClassMatl::m_nClassID, "material"},
      {"wallMatlKey", [](UINT, const R& r) { return r.nWallMatlK; }, CClassMatl::m_nClassID, "material"},
      {"slabMatlKey", [](UINT, const R& r) { return r.nSlabMatlK; }, CClassMatl::m_nClassID, "material"},
  };
  return refs;
}

BOOL CClassStor::OnBuildTxn(CDBTxn& txn) {
  CClassQchk* pQchk = m_pDB ? m_pDB->Get<CClassQchk>() : nullptr;
  if (!pQchk) return TRUE;
  // Keys are gathered before any step is appended, so the list of steps does not grow while it is
  // being walked.
  std::vector<UINT> deleted;
  for (const DBTxnStep& s : txn.Steps())
    if (s.pClass == this && s.nKind == DBTXN_DEL) deleted.push_back(s.nOldKey);
  for (UINT k : deleted)
    if (pQchk->Exist(k)) pQchk->AppendDeleteStep(k, txn);
  return TRUE;
}
