// The records kept per node (supports, local axes) and the elastic links.
#include "CClassElnk.h"
#include "CClassPont.h"
#include "CClassSkew.h"
#include "CClassSpts.h"

std::span<const DBRef<T_SPTS_D>> CClassSpts::References() const {
  static const DBRef<T_SPTS_D> refs[] = {
      {"", [](UINT nKey, const T_SPTS_D&) { return nKey; }, CClassPont::m_nClassID, "node", true}};
  return refs;
}

std::span<const DBRef<T_SKEW_D>> CClassSkew::References() const {
  static const DBRef<T_SKEW_D> refs[] = {
      {"", [](UINT nKey, const T_SKEW_D&) { return nKey; }, CClassPont::m_nClassID, "node", true}};
  return refs;
}

std::vector<UINT> CClassElnk::GetKeysOfPont(UINT nPontKey) const {
  return DBLowsOf(GetIndex().byNode, nPontKey);
}

std::span<const DBRef<T_ELNK_D>> CClassElnk::References() const {
  using R = T_ELNK_D;
  static const DBRef<R> refs[] = {
      {"node1", [](UINT, const R& r) { return r.nPont1; }, CClassPont::m_nClassID, "node", true},
      {"node2", [](UINT, const R& r) { return r.nPont2; }, CClassPont::m_nClassID, "node", true}};
  return refs;
}

bool CClassElnk::KeysNaming(const DBRef<T_ELNK_D>& r, UINT k, std::vector<UINT>& keys) const {
  if (r.nClassID != CClassPont::m_nClassID) return CClassT::KeysNaming(r, k, keys);
  keys = GetKeysOfPont(k);
  return true;
}
