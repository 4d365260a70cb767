#include "CClassPStor.h"

#include <algorithm>

#include "CClassPMdul.h"
#include "DB_CDataBase.h"

BOOL CClassPStor::GetStorTopLevel(UINT nKey, double& dLevel) const {
  const T_PSTOR_D* p = Find(nKey);
  dLevel = p ? p->dLevel + p->dHeight : 0.0;
  return p != nullptr;
}

CString CClassPStor::GetNameWithModule(UINT nKey) const {
  const T_PSTOR_D* s = Find(nKey);
  if (!s) return CString();
  const CClassPMdul* m = m_pDB ? m_pDB->Get<CClassPMdul>() : nullptr;
  if (!m || m->GetCount() <= 1) return s->strName;
  const T_PMDUL_D* md = m->Find(s->nMdulK);
  if (!md) return CString();
  return CString(md->strName.str() + " : " + s->strName.str());
}

int CClassPStor::GetSeqConsiderModule(UINT nKey) const {
  const T_PSTOR_D* s = Find(nKey);
  if (!s) return 0;
  int nBelow = 1;
  for (const auto& [k, o] : GetRecords())
    if (o.nMdulK == s->nMdulK && (o.dLevel < s->dLevel || (o.dLevel == s->dLevel && k < nKey))) ++nBelow;
  return nBelow;
}

UINT CClassPStor::GetBaseStorKey() const {
  UINT nBase = 0;
  double dLow = 0.0;
  for (const auto& [k, s] : GetRecords())
    if (nBase == 0 || s.dLevel < dLow) {
      nBase = k;
      dLow = s.dLevel;
    }
  return nBase;
}

std::vector<UINT> CClassPStor::ByTopLevelDescending() const {
  std::vector<std::pair<double, UINT>> v;
  for (const auto& kv : GetRecords()) v.emplace_back(kv.second.dLevel + kv.second.dHeight, kv.first);
  std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a > b; });
  std::vector<UINT> keys;
  keys.reserve(v.size());
  for (const auto& e : v) keys.push_back(e.second);
  return keys;
}

std::span<const DBRef<T_PSTOR_D>> CClassPStor::References() const {
  static const DBRef<T_PSTOR_D> refs[] = {
      {"mdulKey", [](UINT, const T_PSTOR_D& r) { return r.nMdulK; }, CClassPMdul::m_nClassID, "module"}};
  return refs;
}
