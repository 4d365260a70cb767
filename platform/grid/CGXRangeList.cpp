#include "CGXRangeList.h"

const CGXRange& CGXRangeList::GetNext(POSITION& pos) const {
  size_t i = (size_t)(uintptr_t)pos - 1;
  const CGXRange& r = m_ranges.at(i);
  pos = (i + 1 < m_ranges.size()) ? (POSITION)(uintptr_t)(i + 2) : nullptr;
  return r;
}

BOOL CGXRangeList::IsCellInList(ROWCOL nRow, ROWCOL nCol) const {
  for (const auto& r : m_ranges)
    if (r.IsCellInRange(nRow, nCol)) return TRUE;
  return FALSE;
}

BOOL CGXRangeList::IsWholeColSelected(ROWCOL nCol) const {
  for (const auto& r : m_ranges)
    if ((r.IsCols() || r.IsTable()) && r.IsCellInRange(0, nCol)) return TRUE;
  return FALSE;
}
