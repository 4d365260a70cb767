/*
 * Gathers the property keys in a set, so the result is ascending and free of duplicates.
 */
#include "DBUsedKeys.h"

#include <set>

#include "CClassMemb.h"
#include "CClassStor.h"

std::vector<UINT> DBUsedKeys(const DB_CDataBase* pDB, DBUsedKind kind) {
  std::set<UINT> used;
  const CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
  if (!pMemb) return {};
  for (const auto& kv : pMemb->GetRecords()) {
    const T_MEMB_D& m = kv.second;
    // For walls and slabs nPropK is a thickness key, for other members a section key.
    bool bThik = m.nType == MT_WALL || m.nType == MT_SLAB;
    if (kind == DBUsedKind::Matl) {
      UINT k = 0;
      int n = 0;
      pMemb->GetAppliedMatlKey(kv.first, k, n, nullptr, nullptr, (const T_MCTL_D*)nullptr, nullptr);
      // The member's own material counts as well as the applied one; 0 is no key.
      if (m.nMatlK) used.insert(m.nMatlK);
      if (k) used.insert(k);
    } else if ((kind == DBUsedKind::Thik) == bThik && m.nPropK) {
      used.insert(m.nPropK);
    }
  }
  return std::vector<UINT>(used.begin(), used.end());
}
