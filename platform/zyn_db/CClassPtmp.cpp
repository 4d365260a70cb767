#include "CClassPtmp.h"

#include "CClassPont.h"
#include "CClassStld.h"
#include "DBClassIO.inl"

template class CClassT<T_PTMP_D, DBPtmpIndex>;

std::span<const DBRef<T_PTMP_D>> CClassPtmp::References() const {
  static const DBRef<T_PTMP_D> refs[] = {
      {"node", [](UINT, const T_PTMP_D& r) { return r.nPontK; }, CClassPont::m_nClassID, "node", true},
      {"stldKey", [](UINT, const T_PTMP_D& r) { return r.nStldK; }, CClassStld::m_nClassID, "load case", true},
  };
  return refs;
}

bool CClassPtmp::KeysNaming(const DBRef<T_PTMP_D>& r, UINT k, std::vector<UINT>& keys) const {
  keys = r.nClassID == CClassPont::m_nClassID ? GetKeysOfPont(k) : GetKeysOfStld(k);
  return true;
}
