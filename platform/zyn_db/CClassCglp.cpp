/*
 * Declares the link and the property that a general-link property change names, and answers which
 * changes name a link from the index.
 */
#include "CClassCglp.h"

#include "CClassNllp.h"
#include "CClassNlnk.h"

std::span<const DBRef<T_CGLP_D>> CClassCglp::References() const {
  static const DBRef<T_CGLP_D> refs[] = {
      {"link", [](UINT, const T_CGLP_D& r) { return r.nLink; }, CClassNlnk::m_nClassID, "general link", true},
      {"propKey", [](UINT, const T_CGLP_D& r) { return r.nProp; }, CClassNllp::m_nClassID, "general-link property",
       true}};
  return refs;
}

bool CClassCglp::KeysNaming(const DBRef<T_CGLP_D>& r, UINT k, std::vector<UINT>& keys) const {
  // Only links are indexed here, so a search by property falls to the base class.
  if (r.nClassID != CClassNlnk::m_nClassID) return CClassT::KeysNaming(r, k, keys);
  keys = GetKeysOfLink(k);
  return true;
}
