// A file read forward a window at a time into a buffer of its own (pread),
// so that a large file costs about a window of memory, not its size. Two
// readers may read apart ranges of one file, each with its own
// DBFileWindows (pread keeps no shared offset).
//
// The file is read, not mapped: when another program cuts the file while
// it is read (a copy over it), a mapping ends the process with a bus error
// at the first page past the new end; a read comes back short instead,
// and the reader stops with Changed(). Before each window the file's size
// is compared with the size it began with, so a file rewritten meanwhile
// is noticed too.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <vector>

#include "DBSyntaxText.h"

class DBFileWindows {
 public:
  static constexpr size_t npos = (size_t)-1;
  DBFileWindows() = default;
  // The nSize bytes of the open file fd, from byte nFrom on.
  DBFileWindows(int fd, size_t nSize, size_t nFrom = 0) : m_fd(fd), m_nSize(nSize), m_nPos(nFrom), m_nWindow(nFrom) {}

  bool IsOpen() const { return m_fd >= 0; }
  int Fd() const { return m_fd; }
  size_t Size() const { return m_nSize; }
  // Where the next window starts.
  size_t Pos() const { return m_nPos; }
  // Where the window last given starts.
  size_t WindowStart() const { return m_nWindow; }
  // The file is no longer what it was when the reading began.
  bool Changed() const { return m_bChanged; }
  // The system could not read the file.
  bool Failed() const { return m_bFailed; }

  // The next window: at most WindowSize() bytes, not past nStop, valid
  // until the next call; false at the end of the file, or when the file
  // changed or could not be read.
  bool Next(size_t nStop, const char*& p, size_t& n) {
    if (m_nPos >= m_nSize || m_bChanged || m_bFailed) return false;
    size_t nEnd = std::min(m_nSize, m_nPos + WindowSize());
    if (nStop > m_nPos && nStop < nEnd) nEnd = nStop;
    if (BeforeWindow()) BeforeWindow()(m_nPos);
    struct stat st;
    if (::fstat(m_fd, &st) != 0) {
      m_bFailed = true;
      return false;
    }
    if ((size_t)st.st_size != m_nSize) {
      m_bChanged = true;
      return false;
    }
    n = nEnd - m_nPos;
    if (m_buf.size() < n) m_buf.resize(n);
    switch (ReadAt(m_fd, m_nPos, n, m_buf.data())) {
      case READ_WHOLE: break;
      case READ_SHORT: m_bChanged = true; return false;
      case READ_FAILED: m_bFailed = true; return false;
    }
    p = m_buf.data();
    m_nWindow = m_nPos;
    m_nPos = nEnd;
    return true;
  }
  // The next window starts at n (forward only); what lies between is not read.
  void Skip(size_t n) { m_nPos = std::max(m_nPos, std::min(n, m_nSize)); }

  enum ReadResult { READ_WHOLE, READ_SHORT, READ_FAILED };
  // Bytes nAt to nAt + n of the file into buf: READ_SHORT when the file
  // ends before them.
  static ReadResult ReadAt(int fd, size_t nAt, size_t n, char* buf) {
    for (size_t done = 0; done < n;) {
      const ssize_t got = ::pread(fd, buf + done, n - done, (off_t)(nAt + done));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return READ_FAILED;
      if (got == 0) return READ_SHORT;
      done += (size_t)got;
    }
    return READ_WHOLE;
  }

  // Bytes a window holds: 1 MB. Tests make it small to reach the places
  // where windows meet with small files.
  static size_t& WindowSize() {
    static size_t n = 1 << 20;
    return n;
  }
  static size_t PageSize() {
    static const size_t n = (size_t)::sysconf(_SC_PAGESIZE);
    return n;
  }
  // Called with the window's start before each window is read; tests change
  // the file there.
  static void (*&BeforeWindow())(size_t) {
    static void (*pfn)(size_t) = nullptr;
    return pfn;
  }

 private:
  int m_fd = -1;
  size_t m_nSize = 0;
  size_t m_nPos = 0;      // where the next window starts
  size_t m_nWindow = 0;   // where the current window starts
  bool m_bChanged = false, m_bFailed = false;
  std::vector<char> m_buf;
};

// The place reached from place a over a text whose own place (counted from
// nothing read) is d.
inline DBTextPlace DBJoinPlaces(DBTextPlace a, DBTextPlace d) {
  if (d.nLines) return {a.nLines + d.nLines, d.nColumn};
  return {a.nLines, a.nColumn + d.nColumn};
}
