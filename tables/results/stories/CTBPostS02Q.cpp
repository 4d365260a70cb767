#include "tables/results/stories/CTBPostS02Q.h"

void CTBPostS02Q::GetSelLoadCases(CArray<UINT>& keys, CArray<int>& types) const {
  keys.RemoveAll();
  types.RemoveAll();
  const int n = m_aLoadKeys.GetSize() < m_aLoadTypes.GetSize() ? m_aLoadKeys.GetSize() : m_aLoadTypes.GetSize();
  for (int i = 0; i < n; ++i) {
    keys.Add(m_aLoadKeys[i]);
    types.Add((int)m_aLoadTypes[i]);
  }
}
