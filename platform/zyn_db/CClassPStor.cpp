#include "CClassPStor.h"

#include <algorithm>

#include "CClassPMdul.h"

BOOL CClassPStor::GetStorTopLevel(UINT nKey, double& dLevel) const {
  const T_PSTOR_D* p = Find(nKey);
  dLevel = p ? p->dLevel + p->dHeight : 0.0;
  return p != nullptr;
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
