/*
 * Describes which member and load case an area load names, and finds the loads naming a given one.
 * Both lookups use the index, so no scan of the records is needed here.
 */
#include "CClassArld.h"

#include "CClassMemb.h"
#include "CClassStld.h"

std::vector<UINT> CClassArld::GetKeysOfMemb(UINT nMembKey) const {
  return GetIndex().KeysOf<&T_ARLD_D::nMembK>(nMembKey);
}
std::vector<UINT> CClassArld::GetKeysOfStld(UINT nStldKey) const {
  return GetIndex().KeysOf<&T_ARLD_D::nStldK>(nStldKey);
}

std::span<const DBRef<T_ARLD_D>> CClassArld::References() const {
  static const DBRef<T_ARLD_D> refs[] = {
      {"area", [](UINT, const T_ARLD_D& r) { return r.nMembK; }, CClassMemb::m_nClassID, "member", true},
      {"stldKey", [](UINT, const T_ARLD_D& r) { return r.nStldK; }, CClassStld::m_nClassID, "load case", true},
  };
  return refs;
}

bool CClassArld::KeysNaming(const DBRef<T_ARLD_D>& r, UINT k, std::vector<UINT>& keys) const {
  // The class id tells which of the two indexes k belongs to; other references go to the base
  // class.
  if (r.nClassID == CClassMemb::m_nClassID) keys = GetKeysOfMemb(k);
  else if (r.nClassID == CClassStld::m_nClassID) keys = GetKeysOfStld(k);
  else return CClassT::KeysNaming(r, k, keys);
  return true;
}
