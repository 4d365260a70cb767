// An ordered list of ranges (the grid's selection).
#pragma once

#include <vector>

#include "CGXRange.h"

class CGXRangeList {
 public:
  int GetCount() const { return (int)m_ranges.size(); }
  BOOL IsEmpty() const { return m_ranges.empty(); }
  void AddTail(const CGXRange& r) { m_ranges.push_back(r); }
  void AddHead(const CGXRange& r) { m_ranges.insert(m_ranges.begin(), r); }
  void DeleteAll() { m_ranges.clear(); }
  void RemoveAll() { m_ranges.clear(); }
  const CGXRange& GetAt(int i) const { return m_ranges.at((size_t)i); }
  CGXRange& GetAt(int i) { return m_ranges.at((size_t)i); }
  const CGXRange& GetHead() const { return m_ranges.front(); }
  const CGXRange& GetTail() const { return m_ranges.back(); }
  void RemoveAt(int i) { m_ranges.erase(m_ranges.begin() + i); }

  // POSITION-style iteration: a position is index + 1.
  POSITION GetHeadPosition() const { return m_ranges.empty() ? nullptr : (POSITION)(uintptr_t)1; }
  const CGXRange& GetNext(POSITION& pos) const;

  BOOL IsCellInList(ROWCOL nRow, ROWCOL nCol) const;
  // Whether some range of the list covers the whole column (a column range
  // or the table).
  BOOL IsWholeColSelected(ROWCOL nCol) const;

  const std::vector<CGXRange>& Ranges() const { return m_ranges; }

 private:
  std::vector<CGXRange> m_ranges;
};
