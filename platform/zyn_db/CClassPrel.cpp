#include "CClassPrel.h"

#include <algorithm>
#include <string>

#include "CClassLfbm.h"
#include "CClassLfcw.h"
#include "CClassLfeg.h"
#include "CClassLffd.h"
#include "CClassDesignParams.h"
#include "CClassMemb.h"
#include "CClassHinges.h"

UINT CClassPrel::GetMembKOfPrel(UINT nKey) const {
  const T_PREL_D* p = Find(nKey);
  return p ? p->nMembK : 0;
}

UINT CClassPrel::GetMembNo(UINT nKey) const {
  const CClassMemb* pMemb = m_pDB ? m_pDB->Get<CClassMemb>() : nullptr;
  return pMemb ? pMemb->GetMembNoByKey(GetMembKOfPrel(nKey)) : 0;
}

UINT CClassPrel::GetPMembKOfPrel(UINT nKey) const {
  const T_PREL_D* p = Find(nKey);
  return p ? p->nPMembK : 0;
}

CString CClassPrel::GetPartText(UINT nKey) const {
  const T_PREL_D* p = Find(nKey);
  return p ? GetPartText(nKey, *p, {}) : CString("-");
}

CString CClassPrel::GetPartText(UINT nKey, const T_PREL_D& rec, std::span<const Part> further) const {
  // (position, key) of every part of the member, this one included once.
  std::vector<std::pair<double, UINT>> parts;
  for (UINT k : GetKeysOfMemb(rec.nMembK))
    if (const T_PREL_D* p = Find(k)) parts.emplace_back(k == nKey ? rec.dPos : p->dPos, k);
  for (const Part& f : further)
    if (f.second.nMembK == rec.nMembK && !Exist(f.first)) parts.emplace_back(f.second.dPos, f.first);
  if (std::none_of(parts.begin(), parts.end(), [nKey](const auto& x) { return x.second == nKey; }))
    parts.emplace_back(rec.dPos, nKey);
  std::sort(parts.begin(), parts.end());
  parts.erase(std::unique(parts.begin(), parts.end(),
                          [](const auto& a, const auto& b) { return a.second == b.second; }),
              parts.end());
  size_t i = 0;
  while (i < parts.size() && parts[i].second != nKey) ++i;
  CString s;
  s.Format("%d/%d", (int)i + 1, (int)parts.size());
  return s;
}

int CClassPrel::GetKeyListFromMembK(UINT nMembK, CArray<UINT>& keys) const {
  keys.RemoveAll();
  for (UINT k : GetKeysOfMemb(nMembK)) keys.Add(k);
  return keys.GetSize();
}

int CClassPrel::GetKeyListFromPMembK(UINT nPMembK, CArray<UINT>& keys) const {
  keys.RemoveAll();
  for (UINT k : GetKeysOfPMemb(nPMembK)) keys.Add(k);
  return keys.GetSize();
}

std::span<const int> CClassPrel::PartKeyedClassIDs() {
  static const int ids[] = {
      CClassLfcw::m_nClassID, CClassLfbm::m_nClassID, CClassLfeg::m_nClassID, CClassLffd::m_nClassID,
      // Design parameters.
      CClassKfac::m_nClassID, CClassLeng::m_nClassID, CClassLtsr::m_nClassID, CClassCbft::m_nClassID,
      CClassUccf::m_nClassID, CClassSdir::m_nClassID, CClassMpff::m_nClassID, CClassMrft::m_nClassID,
      CClassTrft::m_nClassID, CClassSueq::m_nClassID};
  return ids;
}

void CClassPrel::AppendPartDeletes(DB_CDataBase& db, const std::vector<UINT>& parts, CDBTxn& txn) {
  CClassPrel* pPrel = db.Get<CClassPrel>();
  if (!pPrel || parts.empty()) return;
  for (UINT p : parts) pPrel->AppendDeleteStep(p, txn);
  for (int id : PartKeyedClassIDs())
    if (DB_CDataClass* pCls = db.GetClass(id))
      for (UINT p : parts)
        if (pCls->Exist(p)) pCls->AppendDeleteStep(p, txn);
}

BOOL CClassPrel::OnBuildTxn(CDBTxn& txn) {
  if (!m_pDB) return TRUE;
  std::vector<UINT> deleted;
  for (const DBTxnStep& s : txn.Steps())
    if (s.pClass == this && s.nKind == DBTXN_DEL) deleted.push_back(s.nOldKey);
  AppendPartDeletes(*m_pDB, deleted, txn);
  DBHingeCascadePartDeletion(*m_pDB, txn);
  return TRUE;
}

std::span<const DBRef<T_PREL_D>> CClassPrel::References() const {
  static const DBRef<T_PREL_D> refs[] = {
      {"membKey", [](UINT, const T_PREL_D& r) { return r.nMembK; }, CClassMemb::m_nClassID, "member", true}};
  return refs;
}

bool CClassPrel::KeysNaming(const DBRef<T_PREL_D>& r, UINT k, std::vector<UINT>& keys) const {
  if (r.nClassID != CClassMemb::m_nClassID) return CClassT::KeysNaming(r, k, keys);
  keys = GetKeysOfMemb(k);
  return true;
}
