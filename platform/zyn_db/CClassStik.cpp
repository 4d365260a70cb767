/*
 * Makes each record's own key a required reference to an existing member.
 */
#include "CClassStik.h"

#include "CClassMemb.h"

std::span<const DBRef<T_STIK_D>> CClassStik::References() const {
  static const DBRef<T_STIK_D> refs[] = {
      {"", [](UINT nKey, const T_STIK_D&) { return nKey; }, CClassMemb::m_nClassID, "member", true}};
  return refs;
}
