/*
 * Builds the load-case temperature table and makes each record's own key a required reference to
 * an existing load case.
 */
#include "CClassStmp.h"

#include "CClassStld.h"
#include "DBClassIO.inl"

template class CClassT<T_STMP_D>;

// The key is the load case's.
std::span<const DBRef<T_STMP_D>> CClassStmp::References() const {
  static const DBRef<T_STMP_D> refs[] = {
      {"", [](UINT nKey, const T_STMP_D&) { return nKey; }, CClassStld::m_nClassID, "load case", true}};
  return refs;
}
