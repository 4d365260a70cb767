/*
 * Turns the traced key sets into sorted key lists for the tables and maps check types to groups.
 * FollowFinding sets the keys that GetFilteredKey4Table then uses to filter the traced members, so
 * it has to run first.
 */
#include "CCheckerCtrl.h"

#include <algorithm>

namespace {

// The keys of a key set that keep(key) accepts, ascending.
template <class Keep>
int SortedKeys(const CMap<UINT, UINT, int, int>& set, CArray<UINT, UINT>& keys, Keep keep) {
  keys.RemoveAll();
  for (POSITION p = set.GetStartPosition(); p;) {
    UINT nKey = 0;
    int v = 0;
    set.GetNextAssoc(p, nKey, v);
    if (keep(nKey)) keys.Add(nKey);
  }
  // Map order is unspecified, so the ascending order comes from this sort.
  std::sort(keys.vec().begin(), keys.vec().end());
  return keys.GetSize();
}

}  // namespace

int CCheckerCtrl::GetCheckGroupType(int nType) {
  if (nType < 0 || nType > 88) return -1;
  // Each bound is the last type of its group: 45 gives 2, 46 gives 3.
  if (nType <= 17) return 0;
  if (nType <= 27) return 1;
  if (nType <= 45) return 2;
  if (nType <= 68) return 3;
  if (nType <= 81) return 4;
  if (nType <= 83) return 5;
  return 6;
}

void CCheckerCtrl::FollowFinding(const T_CHECKER_BN_D& finding) {
  // Cleared for every scope, so a finding that is not about a member leaves the table filter with
  // no keys.
  m_mapKey.RemoveAll();
  if (finding.nScope == 2) AddTracedKey(finding.nKey);
}

int CCheckerCtrl::GetFilteredKey4Table(CArray<UINT, UINT>& keys) const {
  return SortedKeys(m_mapMembKey, keys, [this](UINT k) { return IsTracedKey(k) != FALSE; });
}

int CCheckerCtrl::GetFilteredKey4Story(CArray<UINT, UINT>& keys) const {
  return SortedKeys(m_mapStorKey, keys, [](UINT) { return true; });
}
