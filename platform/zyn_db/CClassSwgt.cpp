/*
 * Builds the self-weight table with its two-way index, and declares a required member and an
 * optional load case for each record.
 */
#include "CClassSwgt.h"

#include "CClassMemb.h"
#include "CClassStld.h"
#include "DBClassIO.inl"

template class CClassT<T_SWGT_D, DBSwgtIndex>;

std::span<const DBRef<T_SWGT_D>> CClassSwgt::References() const {
  static const DBRef<T_SWGT_D> refs[] = {
      {"memb", [](UINT, const T_SWGT_D& r) { return r.nMembK; }, CClassMemb::m_nClassID, "member", true},
      {"stldKey", [](UINT, const T_SWGT_D& r) { return r.nStldK; }, CClassStld::m_nClassID, "load case"},
  };
  return refs;
}

// Both references are indexed, so returning true always spares the caller a pass over the table.
bool CClassSwgt::KeysNaming(const DBRef<T_SWGT_D>& r, UINT k, std::vector<UINT>& keys) const {
  keys = r.nClassID == CClassMemb::m_nClassID ? GetKeysOfMemb(k) : GetKeysOfStld(k);
  return true;
}
