// A file mapped whole, read forward a window at a time. The pages of the
// windows read are given back to the system as the reading moves on, so a
// large file costs about a window of memory, not its size. Two readers may
// walk apart ranges of one mapping, each with its own DBMapWindows: a page
// one of them gives back is read again from the file if the other needs it
// (the mapping is read-only).
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>

#include "DBSyntaxText.h"

class DBMapWindows {
 public:
  static constexpr size_t npos = (size_t)-1;
  DBMapWindows() = default;
  // From byte nFrom on; pages before nFrom are not this reader's to give back.
  DBMapWindows(const char* pMap, size_t nMap, size_t nFrom = 0)
      : m_pMap(pMap), m_nMap(nMap), m_nPos(nFrom), m_nReleased(PageUp(nFrom)) {}

  const char* Map() const { return m_pMap; }
  size_t Size() const { return m_nMap; }
  // Where the next window starts.
  size_t Pos() const { return m_nPos; }
  // The next window: at most WindowSize() bytes, not past nStop; false at
  // the end of the mapping.
  bool Next(size_t nStop, const char*& p, size_t& n) {
    Release(m_nPos);
    if (m_nPos >= m_nMap) return false;
    size_t nEnd = std::min(m_nMap, m_nPos + WindowSize());
    if (nStop > m_nPos && nStop < nEnd) nEnd = nStop;
    p = m_pMap + m_nPos;
    n = nEnd - m_nPos;
    m_nPos = nEnd;
    return true;
  }
  // The next window starts at n (forward only); what lies between is not read.
  void Skip(size_t n) { m_nPos = std::max(m_nPos, std::min(n, m_nMap)); }
  // Gives back the pages wholly before byte n that this reader read.
  void Release(size_t n) {
    const size_t nTo = n & ~(PageSize() - 1);
    if (nTo <= m_nReleased) return;
    ::madvise(const_cast<char*>(m_pMap) + m_nReleased, nTo - m_nReleased, MADV_DONTNEED);
    m_nReleased = nTo;
  }
  // Bytes a window holds: 1 MB, a multiple of the page size. Tests make it
  // small to reach the places where windows meet with small files.
  static size_t& WindowSize() {
    static size_t n = 1 << 20;
    return n;
  }
  static size_t PageSize() {
    static const size_t n = (size_t)::sysconf(_SC_PAGESIZE);
    return n;
  }

 private:
  static size_t PageUp(size_t n) { return (n + PageSize() - 1) & ~(PageSize() - 1); }
  const char* m_pMap = nullptr;
  size_t m_nMap = 0;
  size_t m_nPos = 0;        // where the next window starts
  size_t m_nReleased = 0;   // pages before this are given back (page-aligned)
};

// The place reached from place a over a text whose own place (counted from
// nothing read) is d.
inline DBTextPlace DBJoinPlaces(DBTextPlace a, DBTextPlace d) {
  if (d.nLines) return {a.nLines + d.nLines, d.nColumn};
  return {a.nLines, a.nColumn + d.nColumn};
}
