#include "CClassArld.h"

#include "CClassMemb.h"
#include "CClassStld.h"

std::vector<UINT> CClassArld::GetKeysOfMemb(UINT nMembKey) const { return GetIndex().KeysOf(nMembKey); }

std::span<const DBRef<T_ARLD_D>> CClassArld::References() const {
  static const DBRef<T_ARLD_D> refs[] = {
      {"area", [](UINT, const T_ARLD_D& r) { return r.nMembK; }, CClassMemb::m_nClassID, "member", true},
      {"stldKey", [](UINT, const T_ARLD_D& r) { return r.nStldK; }, CClassStld::m_nClassID, "load case", true},
  };
  return refs;
}

bool CClassArld::KeysNaming(const DBRef<T_ARLD_D>& r, UINT k, std::vector<UINT>& keys) const {
  if (r.nClassID != CClassMemb::m_nClassID) return CClassT::KeysNaming(r, k, keys);
  keys = GetKeysOfMemb(k);
  return true;
}
