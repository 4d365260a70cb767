// General-link property changes: a second property for a general link.
// The key is the database's own.
#pragma once

#include <vector>

#include "CClassT.h"
#include "DBKeyIndex.h"

struct T_CGLP_D {
  UINT nLink = 0;   // the general link (its key, which is its number)
  UINT nProp = 0;   // the second general-link property
  DB_RECORD(T_CGLP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("link", s.nLink);
    v("propKey", s.nProp);
  }
};

struct DBCglpLink {
  template <class F>
  static void Each(const T_CGLP_D& r, F f) {
    f(r.nLink);
  }
};
using DBCglpIndex = DBKeyIndex<T_CGLP_D, DBCglpLink>;

extern template class CClassT<T_CGLP_D, DBCglpIndex>;

class CClassCglp : public CClassT<T_CGLP_D, DBCglpIndex> {
  DB_CLASS_IDENTITY(CGLP, "cglp", 36)
 public:
  // Keys of the changes of a general link, ascending.
  std::vector<UINT> GetKeysOfLink(UINT nLinkKey) const { return GetIndex().KeysNaming(nLinkKey); }

 protected:
  std::span<const DBRef<T_CGLP_D>> References() const override;
  bool KeysNaming(const DBRef<T_CGLP_D>& r, UINT k, std::vector<UINT>& keys) const override;
};

DB_DATA_WRAPPER(Cglp, T_CGLP_D)
