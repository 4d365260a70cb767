#include "CClassPSlab.h"

#include <cstdio>

#include "DBClassIO.inl"
#include "zyn_post.h"

DB_POST_COMPILE(T_PSLAB_D)

const int T_PSLAB_D::unit[2] = {DBU_LENGTH, DBU_LENGTH};

// A slab record belongs to a slab (301) and holds two positive spans.
std::string CClassPSlab::CheckRefs(UINT nKey, const T_PSLAB_D& rec, const CDBTxn* pTxn) const {
  const DB_CDataClass* pClass = m_pDB ? m_pDB->GetClass(CClassPMemb::m_nClassID) : nullptr;
  if (!pClass) return {};
  if (!DBExists(pClass, nKey, pTxn)) return ": names missing post member " + std::to_string(nKey);
  const T_PMEMB_D* m = m_pDB->Get<CClassPMemb>()->Find(nKey);
  if (m && m->nType != 301)
    return ": post member " + std::to_string(nKey) + " is of type " + std::to_string(m->nType) + ", not a slab (301)";
  for (auto [name, d] : {std::pair{"net1", rec.dNet1}, std::pair{"net2", rec.dNet2}})
    if (!(d > 0.0)) {
      char buf[96];
      std::snprintf(buf, sizeof buf, ".%s: %.15g is not a positive span", name, d);
      return buf;
    }
  return {};
}
